#include "data/validation.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "data/number_to_text.h"
#include "data/text_utils.h"

namespace tolvane::data {

namespace {

constexpr const char* kRangeTitle = kRangeErrorTitle;

void critical(ErrorSink& messages, const std::string& text, const std::string& title) {
  messages.error(text, title);
}

bool typeMismatch(ErrorSink& messages) {
  critical(messages, "  Type mismatch  ", "Error");
  return false;
}

bool numericFormatError(ErrorSink& messages) {
  critical(messages, "  Numeric format error  ", "Error");
  return false;
}

struct Operator {
  const char* symbol;
  const char* word;
};

constexpr Operator kOperators[] = {
    {"<", "less than "},         {">", "greater than "},
    {"=", "equal to "},          {">=", "greater or equal to "},
    {"<=", "less or equal to "}, {"<>", "different than "},
};

bool compare(std::string_view op, double value, double limit) {
  if (op == "<") return value < limit;
  if (op == ">") return value > limit;
  if (op == "=") return value == limit;
  if (op == ">=") return value >= limit;
  if (op == "<=") return value <= limit;
  return value != limit;  // "<>"
}

const char* word(std::string_view op) {
  for (const auto& o : kOperators) {
    if (op == o.symbol) return o.word;
  }
  return "";
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars also reads "inf" and "nan", which are no numbers here.
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
    return std::nullopt;
  double value = 0.0;
  const auto [ptr, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

namespace {

// A rule's limit as a closed range shows it: with three decimals, unless they would change it
// (0.0001 is not 0.000), then as written.
std::string BoundText(double limit, const std::string& written) {
  const std::string shown = FormatNumber(limit, "0.000");
  const auto back = ParseNumber(shown);
  return back && *back == limit ? shown : written;
}

// A number the project would store as a single 0 although it is not 0.
bool UnderflowsAsSingle(double value) { return value != 0 && static_cast<float>(value) == 0.0f; }

}  // namespace

std::string RulesText(std::string_view rules) {
  const auto tokens = TokenizeToCollection(rules);
  if (tokens.empty()) return "Valid values are numbers";
  if (tokens.size() > 2) return {};
  double bounds[2] = {0.0, 0.0};
  std::string ops[2], written[2];
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    ops[i] = GetRuleOperator(tokens[i]);
    if (ops[i].empty()) return {};
    written[i] = tokens[i];
    ReplaceAll(written[i], ops[i], " ");
    written[i] = std::string(TrimSpaces(written[i]));
    const auto limit = ParseNumber(written[i]);
    if (!limit) return {};
    bounds[i] = *limit;
  }
  if (tokens.size() == 1) return "Valid value must be " + std::string(word(ops[0])) + written[0];
  if (ops[0] == ">=" && ops[1] == "<=")
    return "Valid values are numbers from " + BoundText(bounds[0], written[0]) + " to " +
           BoundText(bounds[1], written[1]);
  return "Valid values are numbers " + std::string(word(ops[0])) + written[0] + " and " +
         std::string(word(ops[1])) + written[1];
}

bool NumberMeetsRules(std::string_view rules, double value) {
  if (!(std::fabs(value) <= FLT_MAX)) return false;
  const auto tokens = TokenizeToCollection(rules);
  if (tokens.size() > 2) return false;
  for (const auto& token : tokens) {
    const std::string op = GetRuleOperator(token);
    if (op.empty()) return false;
    std::string limitText = token;
    ReplaceAll(limitText, op, " ");
    const auto limit = ParseNumber(TrimSpaces(limitText));
    if (!limit || !compare(op, value, *limit)) return false;
    if (UnderflowsAsSingle(value) && !compare(op, 0.0, *limit)) return false;
  }
  return true;
}

bool CheckValueAgainstRules(std::string_view rules, std::string_view text, ErrorSink& messages) {
  return CheckValueAgainstRules(rules, text, messages, {});
}

bool CheckValueAgainstRules(std::string_view rules, std::string_view text, ErrorSink& messages,
                            std::string_view field) {
  // A named box's message says which box and what it takes.
  const std::string name = field.empty() ? std::string() : std::string(field) + ": ";
  const auto value = ParseNumber(text);
  if (!value) {
    if (name.empty()) return typeMismatch(messages);
    const std::string accepts = RulesText(rules);
    const std::string_view typed = TrimBlanks(text);
    critical(messages,
             name +
                 (typed.empty() ? "the box is empty."
                                : "\"" + ShownEntry(typed) + "\" is not a number.") +
                 (accepts.empty() ? std::string() : "\n" + accepts + "."),
             "Error");
    return false;
  }
  const auto tokens = TokenizeToCollection(rules);
  bool result = true;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string op = GetRuleOperator(tokens[i]);
    if (op.empty()) {
      critical(messages, "Unable to process rule.", "Logic Error");
      return false;
    }
    std::string limitText = tokens[i];
    ReplaceAll(limitText, op, " ");
    limitText = std::string(TrimSpaces(limitText));
    const auto limit = ParseNumber(limitText);
    if (!limit || i >= 2) return typeMismatch(messages);
    // "> 0" refuses what the project would store as 0.
    result = result && compare(op, *value, *limit) &&
             (!UnderflowsAsSingle(*value) || compare(op, 0.0, *limit));
  }
  if (result) {
    // Inputs are stored as singles: a larger number would become infinite in the project.
    if (std::fabs(*value) <= FLT_MAX) return true;
    critical(messages, name + "Valid values are numbers up to 3.4E+38", kRangeTitle);
    return false;
  }
  const std::string refused =
      name.empty() ? std::string() : name + ShownEntry(TrimBlanks(text)) + " is out of range.\n";
  critical(messages, refused + RulesText(rules), kRangeTitle);
  return false;
}

std::string ShownEntry(std::string_view typed) {
  constexpr std::size_t kLongest = 24;
  typed = TrimBlanks(typed);
  if (typed.size() <= kLongest) return std::string(typed);
  if (const auto value = ParseNumber(typed)) return MessageNumber(*value);
  return std::string(typed.substr(0, kLongest - 4)) + "...";
}

std::string FieldName(std::string_view caption) {
  std::string name;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') name += '&', ++i;
      continue;
    }
    name += caption[i] == '\r' || caption[i] == '\n' ? ' ' : caption[i];
  }
  std::string_view trimmed = TrimSpaces(name);
  while (!trimmed.empty() && trimmed.back() == ':') {
    trimmed.remove_suffix(1);
    trimmed = TrimSpaces(trimmed);
  }
  return std::string(trimmed);
}

bool CheckNumericRange(double limit1, double limit2, std::string& text, ErrorSink& messages) {
  text = std::string(TrimSpaces(text));
  const auto value = ParseNumber(text);
  if (!value) return numericFormatError(messages);
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.')) return numericFormatError(messages);
  }
  if (*value < limit1 || *value > limit2) {
    // A sum of many digits is named in short form rather than run past the message box.
    std::string shown = FormatNumber(*value, "0.00");
    if (shown.size() > 24) shown = MessageNumber(*value);
    critical(messages,
             "      Value   : " + shown + "\r\r" +
                 "      Limit1   : " + FormatNumber(limit1, "0.000") + "\r" +
                 "      Limit2   : " + FormatNumber(limit2, "0.000"),
             kRangeTitle);
    return false;
  }
  return true;
}

}  // namespace tolvane::data
