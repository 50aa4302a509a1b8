// Rule evaluator, list tokenizer and number formatting on arbitrary input.
// Input: rules, a NUL byte, the checked text (optionally a second NUL and a number pattern).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "ui/messages.h"

using namespace tolvane::data;

namespace {

// The list reader as first defined: separators to blanks, then words popped off the front.
std::vector<std::string> referenceTokens(std::string_view input) {
  std::string text = ControlCharsToSpaces(input);
  ReplaceAll(text, ",", " ");
  std::string rest(text);
  rest += ' ';
  std::vector<std::string> tokens;
  for (;;) {
    std::string word = PopFirstWord(rest);
    if (word.empty()) return tokens;
    tokens.push_back(word);
  }
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto nul = input.find('\0');
  const std::string_view rules = input.substr(0, nul);
  const std::string_view rest =
      nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);
  const auto nul2 = rest.find('\0');
  const std::string_view text = rest.substr(0, nul2);
  const std::string_view pattern = nul2 == std::string_view::npos ? "0.000" : rest.substr(nul2 + 1);

  tolvane::ui::RecordingMessages messages;

  // Tokenizer: the linear reader agrees with the word-popping definition.
  const auto tokens = TokenizeToCollection(input);
  if (size < 4096) check(tokens == referenceTokens(input));
  for (const auto& t : tokens) check(!t.empty());
  for (int mode = 0; mode <= 3; ++mode) {
    const std::string formatted = FormatTokenList(input, mode);
    check(TokenizeToCollection(FormatTokenList(formatted, 2)) ==
          TokenizeToCollection(FormatTokenList(input, 2)));
  }
  (void)SumTokens(input);
  (void)ReverseTokens(input, ",");

  // ReplaceAll ends whatever the search and replacement texts.
  std::string replaced(text);
  ReplaceAll(replaced, rules.substr(0, 3), pattern.substr(0, 5));

  // The rule checker answers false exactly when it showed one message.
  const bool ok = CheckValueAgainstRules(rules, text, messages);
  check(ok == messages.records.empty());
  check(messages.records.size() <= 1);
  messages.records.clear();

  std::string numeric(text);
  const bool inRange = CheckNumericRange(0, 100, numeric, messages);
  check(inRange == messages.records.empty());
  messages.records.clear();

  const double value = LeadingNumber(text);
  if (pattern.size() < 64) (void)FormatNumber(value, pattern);

  return 0;
}
