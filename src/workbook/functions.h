#pragma once
// The spreadsheet functions, one C++ function each, in files by category, and the table that
// maps a function id to its implementation. A function gets the call's node: it evaluates only
// the arguments it needs (IF, CHOOSE, AND, OR and IFERROR skip the others).

#include <array>
#include <cstddef>

#include "workbook/eval_context.h"

namespace tolvane::workbook::eval {

using Function = R (*)(Ctx& ctx, const Node& n);
// A function's fast form (see Quick): false when the call needs the general path.
using QuickFunction = bool (*)(Ctx& ctx, const Node& n, Quick& out);

namespace fn {
// functions_logical.cpp
R If(Ctx& ctx, const Node& n);
R IfError(Ctx& ctx, const Node& n);
R And(Ctx& ctx, const Node& n);
R Or(Ctx& ctx, const Node& n);
R Not(Ctx& ctx, const Node& n);
R True(Ctx& ctx, const Node& n);
R False(Ctx& ctx, const Node& n);

// functions_lookup.cpp
R Choose(Ctx& ctx, const Node& n);
R Index(Ctx& ctx, const Node& n);
R Match(Ctx& ctx, const Node& n);
R VLookup(Ctx& ctx, const Node& n);
R HLookup(Ctx& ctx, const Node& n);

// functions_math.cpp
R Abs(Ctx& ctx, const Node& n);
R Sign(Ctx& ctx, const Node& n);
R Ln(Ctx& ctx, const Node& n);
R Log(Ctx& ctx, const Node& n);
R Log10(Ctx& ctx, const Node& n);
R Exp(Ctx& ctx, const Node& n);
R Sqrt(Ctx& ctx, const Node& n);
R Round(Ctx& ctx, const Node& n);
R RoundUp(Ctx& ctx, const Node& n);
R RoundDown(Ctx& ctx, const Node& n);
R Int(Ctx& ctx, const Node& n);
R Trunc(Ctx& ctx, const Node& n);
R Mod(Ctx& ctx, const Node& n);
R Power(Ctx& ctx, const Node& n);
R Pi(Ctx& ctx, const Node& n);
R Sin(Ctx& ctx, const Node& n);
R Cos(Ctx& ctx, const Node& n);
R Tan(Ctx& ctx, const Node& n);
R Asin(Ctx& ctx, const Node& n);
R Acos(Ctx& ctx, const Node& n);
R Atan(Ctx& ctx, const Node& n);
R Atan2(Ctx& ctx, const Node& n);
R Degrees(Ctx& ctx, const Node& n);
R Radians(Ctx& ctx, const Node& n);

// functions_aggregate.cpp: one pass over numbers in ranges and values given directly
R Sum(Ctx& ctx, const Node& n);
R Average(Ctx& ctx, const Node& n);
R Max(Ctx& ctx, const Node& n);
R Min(Ctx& ctx, const Node& n);
R Count(Ctx& ctx, const Node& n);
R CountA(Ctx& ctx, const Node& n);

// functions_info.cpp
R IsNumber(Ctx& ctx, const Node& n);
R IsText(Ctx& ctx, const Node& n);
R IsNA(Ctx& ctx, const Node& n);
R IsError(Ctx& ctx, const Node& n);
R IsBlank(Ctx& ctx, const Node& n);
R IsLogical(Ctx& ctx, const Node& n);
R NA(Ctx& ctx, const Node& n);

// functions_text.cpp
R Code(Ctx& ctx, const Node& n);
R Char(Ctx& ctx, const Node& n);
R Concatenate(Ctx& ctx, const Node& n);
R Len(Ctx& ctx, const Node& n);
R Left(Ctx& ctx, const Node& n);
R Right(Ctx& ctx, const Node& n);
R Mid(Ctx& ctx, const Node& n);
R Upper(Ctx& ctx, const Node& n);
R Lower(Ctx& ctx, const Node& n);
R Trim(Ctx& ctx, const Node& n);
R Exact(Ctx& ctx, const Node& n);
R ValueFn(Ctx& ctx, const Node& n);
R Text(Ctx& ctx, const Node& n);

// functions_date.cpp
R Now(Ctx& ctx, const Node& n);
R Today(Ctx& ctx, const Node& n);
}  // namespace fn

// The fast forms, beside each function in its file.
namespace fn::fast {
// functions_logical.cpp
bool If(Ctx& ctx, const Node& n, Quick& out);
bool Not(Ctx& ctx, const Node& n, Quick& out);
bool True(Ctx& ctx, const Node& n, Quick& out);
bool False(Ctx& ctx, const Node& n, Quick& out);
// functions_lookup.cpp
bool Choose(Ctx& ctx, const Node& n, Quick& out);
// functions_math.cpp
bool Abs(Ctx& ctx, const Node& n, Quick& out);
bool Sign(Ctx& ctx, const Node& n, Quick& out);
bool Ln(Ctx& ctx, const Node& n, Quick& out);
bool Log10(Ctx& ctx, const Node& n, Quick& out);
bool Exp(Ctx& ctx, const Node& n, Quick& out);
bool Sqrt(Ctx& ctx, const Node& n, Quick& out);
bool Round(Ctx& ctx, const Node& n, Quick& out);
bool RoundUp(Ctx& ctx, const Node& n, Quick& out);
bool RoundDown(Ctx& ctx, const Node& n, Quick& out);
bool Int(Ctx& ctx, const Node& n, Quick& out);
bool Pi(Ctx& ctx, const Node& n, Quick& out);
// functions_aggregate.cpp
bool Max(Ctx& ctx, const Node& n, Quick& out);
bool Min(Ctx& ctx, const Node& n, Quick& out);
// functions_info.cpp
bool IsNumber(Ctx& ctx, const Node& n, Quick& out);
bool IsText(Ctx& ctx, const Node& n, Quick& out);
bool IsBlank(Ctx& ctx, const Node& n, Quick& out);
bool IsLogical(Ctx& ctx, const Node& n, Quick& out);
}  // namespace fn::fast

// Function ids run from Unknown (0) to the last, Exact. An id without an entry (Unknown, or
// one added to FuncId but not here) evaluates to #NAME?.
inline constexpr std::size_t kFunctionIds = static_cast<std::size_t>(FuncId::Exact) + 1;

inline constexpr std::array<Function, kFunctionIds> kFunctionTable = [] {
  std::array<Function, kFunctionIds> t{};
  auto set = [&t](FuncId id, Function f) { t[static_cast<std::size_t>(id)] = f; };
  set(FuncId::If, fn::If);
  set(FuncId::IfError, fn::IfError);
  set(FuncId::And, fn::And);
  set(FuncId::Or, fn::Or);
  set(FuncId::Not, fn::Not);
  set(FuncId::True, fn::True);
  set(FuncId::False, fn::False);

  set(FuncId::Choose, fn::Choose);
  set(FuncId::Index, fn::Index);
  set(FuncId::Match, fn::Match);
  set(FuncId::VLookup, fn::VLookup);
  set(FuncId::HLookup, fn::HLookup);

  set(FuncId::Abs, fn::Abs);
  set(FuncId::Sign, fn::Sign);
  set(FuncId::Ln, fn::Ln);
  set(FuncId::Log, fn::Log);
  set(FuncId::Log10, fn::Log10);
  set(FuncId::Exp, fn::Exp);
  set(FuncId::Sqrt, fn::Sqrt);
  set(FuncId::Round, fn::Round);
  set(FuncId::RoundUp, fn::RoundUp);
  set(FuncId::RoundDown, fn::RoundDown);
  set(FuncId::Int, fn::Int);
  set(FuncId::Trunc, fn::Trunc);
  set(FuncId::Mod, fn::Mod);
  set(FuncId::Power, fn::Power);
  set(FuncId::Pi, fn::Pi);
  set(FuncId::Sin, fn::Sin);
  set(FuncId::Cos, fn::Cos);
  set(FuncId::Tan, fn::Tan);
  set(FuncId::Asin, fn::Asin);
  set(FuncId::Acos, fn::Acos);
  set(FuncId::Atan, fn::Atan);
  set(FuncId::Atan2, fn::Atan2);
  set(FuncId::Degrees, fn::Degrees);
  set(FuncId::Radians, fn::Radians);

  set(FuncId::Sum, fn::Sum);
  set(FuncId::Average, fn::Average);
  set(FuncId::Max, fn::Max);
  set(FuncId::Min, fn::Min);
  set(FuncId::Count, fn::Count);
  set(FuncId::CountA, fn::CountA);

  set(FuncId::IsNumber, fn::IsNumber);
  set(FuncId::IsText, fn::IsText);
  set(FuncId::IsNA, fn::IsNA);
  set(FuncId::IsError, fn::IsError);
  set(FuncId::IsBlank, fn::IsBlank);
  set(FuncId::IsLogical, fn::IsLogical);
  set(FuncId::NA, fn::NA);

  set(FuncId::Code, fn::Code);
  set(FuncId::Char, fn::Char);
  set(FuncId::Concatenate, fn::Concatenate);
  set(FuncId::Len, fn::Len);
  set(FuncId::Left, fn::Left);
  set(FuncId::Right, fn::Right);
  set(FuncId::Mid, fn::Mid);
  set(FuncId::Upper, fn::Upper);
  set(FuncId::Lower, fn::Lower);
  set(FuncId::Trim, fn::Trim);
  set(FuncId::Exact, fn::Exact);
  set(FuncId::ValueFn, fn::ValueFn);
  set(FuncId::Text, fn::Text);

  set(FuncId::Now, fn::Now);
  set(FuncId::Today, fn::Today);
  return t;
}();

// Every id but Unknown has its function. GCC's sanitizers make a function's address no longer a
// constant that compares with null, so the sanitizer build leaves the check to the others.
#if !defined(__SANITIZE_ADDRESS__)
static_assert([] {
  for (std::size_t i = 1; i < kFunctionIds; ++i)
    if (!kFunctionTable[i]) return false;
  return true;
}());
#endif

// The fast forms by id. A function added here: see the checklist in fast/compiled.cpp.
inline constexpr std::array<QuickFunction, kFunctionIds> kQuickTable = [] {
  std::array<QuickFunction, kFunctionIds> t{};
  auto set = [&t](FuncId id, QuickFunction f) { t[static_cast<std::size_t>(id)] = f; };
  set(FuncId::If, fn::fast::If);
  set(FuncId::Not, fn::fast::Not);
  set(FuncId::True, fn::fast::True);
  set(FuncId::False, fn::fast::False);
  set(FuncId::Choose, fn::fast::Choose);
  set(FuncId::Abs, fn::fast::Abs);
  set(FuncId::Sign, fn::fast::Sign);
  set(FuncId::Ln, fn::fast::Ln);
  set(FuncId::Log10, fn::fast::Log10);
  set(FuncId::Exp, fn::fast::Exp);
  set(FuncId::Sqrt, fn::fast::Sqrt);
  set(FuncId::Round, fn::fast::Round);
  set(FuncId::RoundUp, fn::fast::RoundUp);
  set(FuncId::RoundDown, fn::fast::RoundDown);
  set(FuncId::Int, fn::fast::Int);
  set(FuncId::Pi, fn::fast::Pi);
  set(FuncId::Max, fn::fast::Max);
  set(FuncId::Min, fn::fast::Min);
  set(FuncId::IsNumber, fn::fast::IsNumber);
  set(FuncId::IsText, fn::fast::IsText);
  set(FuncId::IsBlank, fn::fast::IsBlank);
  set(FuncId::IsLogical, fn::fast::IsLogical);
  return t;
}();

// The call node `n`'s fast form, when it has one.
inline bool quickFunction(Ctx& ctx, const Node& n, Quick& out) {
  const auto id = static_cast<std::size_t>(n.func);
  if (id >= kFunctionIds || !kQuickTable[id]) return false;
  return kQuickTable[id](ctx, n, out);
}

// The call node `n`'s function applied.
inline R callFunction(Ctx& ctx, const Node& n) {
  const auto id = static_cast<std::size_t>(n.func);
  if (id >= kFunctionIds || !kFunctionTable[id]) return ErrorCode::Name;
  return kFunctionTable[id](ctx, n);
}

}  // namespace tolvane::workbook::eval
