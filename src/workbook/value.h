#pragma once
// A cell value: empty, number, text, Boolean or error.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tolvane::workbook {

enum class ErrorCode : std::uint8_t { Null, Div0, Value, Ref, Name, Num, NA };

// "#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A".
std::string_view errorText(ErrorCode code);
// The error whose text is `text` (case-insensitive); false when `text` names no error.
bool parseErrorText(std::string_view text, ErrorCode& code);

enum class ValueType : std::uint8_t { Empty, Number, Text, Boolean, Error };

// Sixteen bytes: the kind and a number, a Boolean, an error or the text (held on the heap, so
// a value moves as its bytes: a column of cells grows without visiting each value's kind).
class Value {
 public:
  Value() noexcept { u_.number = 0; }
  Value(double number) noexcept : type_(ValueType::Number) {  // NOLINT(google-explicit-constructor)
    u_.number = number;
  }
  Value(int number) noexcept
      : Value(static_cast<double>(number)) {}         // NOLINT(google-explicit-constructor)
  Value(std::string text) : type_(ValueType::Text) {  // NOLINT(google-explicit-constructor)
    u_.text = new std::string(std::move(text));
  }
  Value(const char* text) : Value(std::string(text)) {}       // NOLINT(google-explicit-constructor)
  Value(bool boolean) noexcept : type_(ValueType::Boolean) {  // NOLINT(google-explicit-constructor)
    u_.number = 0;
    u_.boolean = boolean;
  }
  Value(ErrorCode error) noexcept
      : type_(ValueType::Error) {  // NOLINT(google-explicit-constructor)
    u_.number = 0;
    u_.error = error;
  }
  Value(const Value& o) : type_(o.type_), u_(o.u_) {
    if (type_ == ValueType::Text) u_.text = new std::string(*o.u_.text);
  }
  Value(Value&& o) noexcept : type_(o.type_), u_(o.u_) { o.type_ = ValueType::Empty; }
  Value& operator=(const Value& o) {
    if (this != &o) {
      Value copy(o);
      *this = std::move(copy);
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      release();
      type_ = o.type_;
      u_ = o.u_;
      o.type_ = ValueType::Empty;
    }
    return *this;
  }
  ~Value() { release(); }

  static Value number(double d) { return Value(d); }
  static Value text(std::string s) { return Value(std::move(s)); }
  static Value boolean(bool b) { return Value(b); }
  static Value error(ErrorCode e) { return Value(e); }

  ValueType type() const { return type_; }
  bool isEmpty() const { return type_ == ValueType::Empty; }
  bool isNumber() const { return type_ == ValueType::Number; }
  bool isText() const { return type_ == ValueType::Text; }
  bool isBoolean() const { return type_ == ValueType::Boolean; }
  bool isError() const { return type_ == ValueType::Error; }

  // The stored alternative; asNumber() gives 0 for anything but a number, asText() "" for
  // anything but a text, asBoolean() false for anything but a Boolean.
  double asNumber() const { return isNumber() ? u_.number : 0.0; }
  const std::string& asText() const;
  bool asBoolean() const { return isBoolean() && u_.boolean; }
  ErrorCode asError() const { return isError() ? u_.error : ErrorCode::NA; }

  // Replaces the value with a number in place.
  void setNumber(double d) {
    release();
    type_ = ValueType::Number;
    u_.number = d;
  }

  // A readable rendering for messages and tests: numbers in shortest form, texts as they are,
  // TRUE/FALSE, error texts, "" for empty.
  std::string toString() const;

  friend bool operator==(const Value& a, const Value& b);

 private:
  void release() {
    if (type_ == ValueType::Text) delete u_.text;
  }

  ValueType type_ = ValueType::Empty;
  union {
    double number;
    std::string* text;
    bool boolean;
    ErrorCode error;
  } u_;
};
static_assert(sizeof(Value) == 16);

// Writes toString(), texts in quotes, so test failures show values readably.
std::ostream& operator<<(std::ostream& os, const Value& v);

// Shortest decimal text that reads back as the same double ("0.1", "1e+20", "-3").
std::string formatNumberShortest(double d);
// Reads a whole text as a number as a user would type it ("12", " -1.5e3 ", "50%", "1,234.5");
// false when the text is not a number.
bool parseNumberText(std::string_view text, double& out);

}  // namespace tolvane::workbook
