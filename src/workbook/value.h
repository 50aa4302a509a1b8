#pragma once
// A cell value: empty, number, text, Boolean or error.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace tolvane::workbook {

enum class ErrorCode : std::uint8_t { Null, Div0, Value, Ref, Name, Num, NA };

// "#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A".
std::string_view errorText(ErrorCode code);
// The error whose text is `text` (case-insensitive); false when `text` names no error.
bool parseErrorText(std::string_view text, ErrorCode& code);

enum class ValueType : std::uint8_t { Empty, Number, Text, Boolean, Error };

class Value {
 public:
  Value() = default;
  Value(double number) : v_(number) {}                    // NOLINT(google-explicit-constructor)
  Value(int number) : v_(static_cast<double>(number)) {}  // NOLINT(google-explicit-constructor)
  Value(std::string text) : v_(std::move(text)) {}        // NOLINT(google-explicit-constructor)
  Value(const char* text) : v_(std::string(text)) {}      // NOLINT(google-explicit-constructor)
  Value(bool boolean) : v_(boolean) {}                    // NOLINT(google-explicit-constructor)
  Value(ErrorCode error) : v_(error) {}                   // NOLINT(google-explicit-constructor)

  static Value number(double d) { return Value(d); }
  static Value text(std::string s) { return Value(std::move(s)); }
  static Value boolean(bool b) { return Value(b); }
  static Value error(ErrorCode e) { return Value(e); }

  ValueType type() const { return static_cast<ValueType>(v_.index()); }
  bool isEmpty() const { return v_.index() == 0; }
  bool isNumber() const { return v_.index() == 1; }
  bool isText() const { return v_.index() == 2; }
  bool isBoolean() const { return v_.index() == 3; }
  bool isError() const { return v_.index() == 4; }

  // The stored alternative; asNumber() gives 0 for anything but a number, asText() "" for
  // anything but a text, asBoolean() false for anything but a Boolean.
  double asNumber() const { return isNumber() ? std::get<1>(v_) : 0.0; }
  const std::string& asText() const;
  bool asBoolean() const { return isBoolean() && std::get<3>(v_); }
  ErrorCode asError() const { return isError() ? std::get<4>(v_) : ErrorCode::NA; }

  // Replaces the value with a number in place (as assigning Value(number) would, without the
  // variant's assignment by kind).
  void setNumber(double d) { v_ = d; }

  // A readable rendering for messages and tests: numbers in shortest form, texts as they are,
  // TRUE/FALSE, error texts, "" for empty.
  std::string toString() const;

  friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

 private:
  std::variant<std::monostate, double, std::string, bool, ErrorCode> v_;
};

// Writes toString(), texts in quotes, so test failures show values readably.
std::ostream& operator<<(std::ostream& os, const Value& v);

// Shortest decimal text that reads back as the same double ("0.1", "1e+20", "-3").
std::string formatNumberShortest(double d);
// Reads a whole text as a number as a user would type it ("12", " -1.5e3 ", "50%", "1,234.5");
// false when the text is not a number.
bool parseNumberText(std::string_view text, double& out);

}  // namespace tolvane::workbook
