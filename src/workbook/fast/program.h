#pragma once
// Internal to the evaluator: the operations of the fast path's compiled form and the loop that
// runs them (compiled.cpp compiles; the read of a stale cell in eval.cpp runs the loop inline).

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "workbook/eval_context.h"
#include "workbook/formula.h"
#include "workbook/functions.h"
#include "workbook/registry.h"
#include "workbook/sheet.h"

namespace tolvane::workbook::eval {

// The operations, in one list for the enumeration and the loop's table of where each is run.
#define TOLVANE_PROGRAM_CODES(X) \
  X(End)                         \
  X(Number)                      \
  X(Boolean)                     \
  X(Text)                        \
  X(Empty)                       \
  X(Decline)                     \
  X(Cell)                        \
  X(CellRel)                     \
  X(Ref)                         \
  X(Name)                        \
  X(Tree)                        \
  X(TextAsZero)                  \
  X(Neg)                         \
  X(Percent)                     \
  X(Plus)                        \
  X(Add)                         \
  X(Sub)                         \
  X(Mul)                         \
  X(Div)                         \
  X(Pow)                         \
  X(AddCell)                     \
  X(SubCell)                     \
  X(MulCell)                     \
  X(DivCell)                     \
  X(AddNumber)                   \
  X(SubNumber)                   \
  X(MulNumber)                   \
  X(DivNumber)                   \
  X(AddName)                     \
  X(SubName)                     \
  X(MulName)                     \
  X(DivName)                     \
  X(AddTextAsZero)               \
  X(SubTextAsZero)               \
  X(MulTextAsZero)               \
  X(DivTextAsZero)               \
  X(CellAddCell)                 \
  X(CellSubCell)                 \
  X(CellMulCell)                 \
  X(CellDivCell)                 \
  X(Eq)                          \
  X(Ne)                          \
  X(Lt)                          \
  X(Le)                          \
  X(Gt)                          \
  X(Ge)                          \
  X(JumpIfFalse)                 \
  X(Jump)                        \
  X(Choose)                      \
  X(ChooseAdd)                   \
  X(IsType)                      \
  X(Not)

// End: the result is on the stack. Number, Boolean: push `number` (a Boolean as 0 or 1).
// Text: pushes a text (its contents are not carried). Empty: pushes an empty value (an omitted
// argument). Decline: the general path takes over. Cell: pushes a cell of the formula's own
// sheet (`cell`, `flags` bit 0/1 row/col absolute); CellRel: the same, both offsets relative
// (`rel`). Ref: pushes any other reference, name or external reference (`node`). Name: a name
// or external name (`node`) of one cell, read through the program's cache of its resolution
// (`names[target]`) while that holds, else as Ref. Tree: pushes a fast function evaluated on its
// tree (`node`). TextAsZero: IF(ISTEXT(x),0,x) for a cell x of the own sheet (as Cell): x, or
// the number 0 for a text (a table's running sum reads the row above so, as the heading row
// above the first holds a text). Neg, Percent, Plus: the unary operators. Add ... Pow, Eq ... Ge:
// the binary operators on the two values on top. The operator with its right operand in the
// same operation, the most common steps of a table's formulas: AddCell ... DivCell a relative
// cell of the own sheet (`rel`), AddNumber ... DivNumber a number (`number`), AddName ...
// DivName a name or external name of one cell (`node`, `target` as Name), AddTextAsZero ...
// DivTextAsZero IF(ISTEXT(x),0,x) of a relative cell (`rel`). CellAddCell ... CellDivCell: two
// relative cells of the own sheet and the operator between them (`rel`, then `col2` and
// `target` as `rel`), pushing the result. JumpIfFalse: pops a condition; jumps by `target`
// (relative to the jump) when it is false. Jump: by `target`. Choose: pops an index k; jumps to the
// target of the k-th Jump following (of `flags`); ChooseAdd: the same with the index plus `number`
// (CHOOSE(x+1,...)). IsType: pops a value; pushes whether its type is `flags`. Not: the logical
// negation.
enum class Code : std::uint8_t {
#define TOLVANE_ENUMERATOR(name) name,
  TOLVANE_PROGRAM_CODES(TOLVANE_ENUMERATOR)
#undef TOLVANE_ENUMERATOR
};

struct Op {
  Code code = Code::End;
  std::uint8_t flags = 0;
  std::int16_t col2 = 0;  // a second relative cell's column offset (as rel.colBytes)
  std::int32_t target = 0;
  union {
    double number = 0;
    const Node* node;
    struct {
      std::int32_t row, col;
    } cell;
    // A cell of the own sheet at offsets from the formula's, in bytes: the column's in the
    // sheet's columns, the row's in a column's storage (what a read adds to the formula's own).
    struct {
      std::int32_t colBytes, rowBytes;
    } rel;
  };
};

// The offset of a relative cell `rows` below and `cols` right of the formula's.
inline decltype(Op::rel) relative(std::int32_t rows, std::int32_t cols) {
  return {static_cast<std::int32_t>(cols * static_cast<std::int32_t>(sizeof(std::vector<Cell>))),
          static_cast<std::int32_t>(rows * static_cast<std::int32_t>(sizeof(Cell)))};
}
static_assert(kMaxCols * sizeof(std::vector<Cell>) < INT16_MAX,
              "a column offset in bytes fits a pair's second cell");
static_assert(static_cast<std::int64_t>(kMaxRows) * sizeof(Cell) < INT32_MAX,
              "a row offset in bytes fits the operation");

// Where a name or an external name of one cell was found, for the book that read it: valid
// while the registry's resolution generation is `generation` (no title, name or sheet of any
// book has changed and no book was closed since), so `target` and `sheet` are alive.
struct NameCell {
  std::uint64_t generation = 0;
  const Book* reader = nullptr;
  const Book* target = nullptr;
  Sheet* sheet = nullptr;
  int row = 0, col = 0;
};

struct Program {
  std::vector<Op> ops;
  mutable std::vector<NameCell> names;
};

// Deeper programs are left to the tree walk.
constexpr int kMaxStack = 32;

// Values of the stack that arithmetic takes as numbers: an empty value carries 0 and a Boolean
// 0 or 1 (as every operation pushes them), so their `number` is the number; a text is left to
// the general path.
constexpr unsigned kNumeric = (1u << static_cast<unsigned>(ValueType::Empty)) |
                              (1u << static_cast<unsigned>(ValueType::Number)) |
                              (1u << static_cast<unsigned>(ValueType::Boolean));
inline bool numeric(const Quick& q) { return (kNumeric >> static_cast<unsigned>(q.type)) & 1u; }

inline bool toNumber(const Quick& q, double& d) {
  d = q.number;
  return numeric(q);
}

// A value that is not finite (an infinity or NaN from a cell, or an arithmetic result out of
// range) is what the general path's #NUM! is; see arithmetic.
inline bool finite(const Quick& q) { return std::isfinite(q.number); }

inline bool toBool(const Quick& q, bool& b) {
  b = q.number != 0;
  return numeric(q) && finite(q);
}

// The operator of an arithmetic operation, known when the operation's code is: as
// quickArithmetic, except that a sum, difference or product is not tested for being finite. A
// value that is not finite stays so through them (an infinity or NaN in, an infinity or NaN
// out), so it is tested only where it would be lost: the right operand of a division (x/inf is
// 0), a power's operands, comparisons, conditions, IS functions and the formula's result. The
// general path gives #NUM! at the first such value; the program declines there or later, and
// the general path then gives the result.
template <Code C>
inline bool arithmetic(double x, double y, double& r) {
  if constexpr (C == Code::Add) {
    r = x + y;
  } else if constexpr (C == Code::Sub) {
    r = x - y;
  } else if constexpr (C == Code::Mul) {
    r = x * y;
  } else if constexpr (C == Code::Div) {
    if (y == 0 || !std::isfinite(y)) return false;
    r = x / y;
  } else {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    return quickArithmetic(BinOp::Pow, x, y, r);
  }
  return true;
}

// `acc` = `acc` (operator) `b`.
template <Code C>
inline bool applyTo(Quick& acc, const Quick& b) {
  double r;
  if (!(numeric(acc) && numeric(b)) || !arithmetic<C>(acc.number, b.number, r)) return false;
  acc = {ValueType::Number, r};
  return true;
}

// The own sheet as a run of a program reads it: its columns (as bytes, and their size in
// bytes), the epoch of its book, and the formula's cell (its column's offset in the columns and
// its row's in a column's storage, in bytes).
struct OwnSheet {
  const char* cols;
  std::size_t colsBytes;
  std::ptrdiff_t colBytes, rowBytes;
  std::uint32_t epoch;
  int row, col;
  OwnSheet(const Ctx& ctx)  // NOLINT(google-explicit-constructor)
      : cols(reinterpret_cast<const char*>(ctx.sheet->cols.data())),
        colsBytes(static_cast<std::size_t>(
            reinterpret_cast<const char*>(std::to_address(ctx.sheet->cols.end())) - cols)),
        colBytes(static_cast<std::ptrdiff_t>(ctx.col - 1) *
                 static_cast<std::ptrdiff_t>(sizeof(std::vector<Cell>))),
        rowBytes(static_cast<std::ptrdiff_t>(ctx.row - 1) *
                 static_cast<std::ptrdiff_t>(sizeof(Cell))),
        epoch(Evaluator::epoch(*ctx.book)),
        row(ctx.row),
        col(ctx.col) {}
};

// Whether (r, c) lies inside a sheet (out of line: the reads that find no cell stored).
bool insideSheet(int r, int c);

// The own sheet's cell at the relative offsets `rel` (as ownCell). One unsigned comparison in
// bytes covers columns before the first and after the last stored, another the rows.
inline bool relCell(const OwnSheet& own, decltype(Op::rel) rel, Quick& out) {
  const std::ptrdiff_t c = own.colBytes + rel.colBytes;
  if (static_cast<std::size_t>(c) < own.colsBytes) {
    const auto& column = *reinterpret_cast<const std::vector<Cell>*>(own.cols + c);
    const char* first = reinterpret_cast<const char*>(column.data());
    const std::size_t size = static_cast<std::size_t>(
        reinterpret_cast<const char*>(std::to_address(column.end())) - first);
    const std::ptrdiff_t at = own.rowBytes + rel.rowBytes;
    if (static_cast<std::size_t>(at) < size)
      return quickValue(own.epoch, *reinterpret_cast<const Cell*>(first + at), out);
  }
  // No cell stored there: empty inside the sheet, #REF! outside.
  if (!insideSheet(own.row + rel.rowBytes / static_cast<std::int32_t>(sizeof(Cell)),
                   own.col + rel.colBytes / static_cast<std::int32_t>(sizeof(std::vector<Cell>))))
    return false;
  out = {};
  return true;
}

// A cell of the run's own sheet at (r, c).
inline bool ownCell(const OwnSheet& own, int r, int c, Quick& out) {
  if (r < 1 || c < 1 || r > kMaxRows || c > kMaxCols) return false;
  return relCell(own, relative(r - own.row, c - own.col), out);
}

// A name or external name read the general way (resolving it), its place kept when it is one
// cell (out of line: the first read, and reads after any name or sheet changed).
bool resolveNameCell(Ctx& ctx, const Node& n, NameCell& kept, Quick& q);

// A name or external name (`op.node`, kept as `program.names[op.target]`) into `q`.
inline bool nameCell(Ctx& ctx, const Program& program, const Op& op, Quick& q) {
  NameCell& kept = program.names[op.target];
  if (kept.generation != BookRegistry::resolutionGeneration() || kept.reader != ctx.book)
    return resolveNameCell(ctx, *op.node, kept, q);
  // The kept place is inside the sheet (a name's cell): only whether a cell is stored there is
  // asked.
  // Compared as addresses: a vector's size divides by its element's size.
  const auto& cs = kept.sheet->cols;
  if (holds(cs, static_cast<std::size_t>(kept.col - 1))) {
    const auto& c = cs[static_cast<std::size_t>(kept.col - 1)];
    if (holds(c, static_cast<std::size_t>(kept.row - 1)))
      return quickValue(Evaluator::epoch(*kept.target), c[static_cast<std::size_t>(kept.row - 1)],
                        q);
  }
  q = {};
  return true;
}

// IF(ISTEXT(x),0,x) of the own sheet's cell x (read into `q`).
inline bool textAsZero(bool read, Quick& q) {
  if (!read) return false;
  if (q.type == ValueType::Text) q = {ValueType::Number, 0};
  return true;
}

// A run of a program: what it runs (`ctx`, `program`, made from the arguments of execute) and
// what it ends with: done(value) with the value it computed, or declined() where the general
// path takes over. Here the value as quick() gives it.
struct ToQuick {
  using Type = bool;
  Ctx& ctx;
  const Program* program;
  Quick& out;
  ToQuick(Ctx* c, const Program* p, Quick* q) : ctx(*c), program(p), out(*q) {}
  bool done(Quick q) const {
    out.type = q.type;
    out.number = q.number;
    return true;
  }
  bool declined() const { return false; }
};

// As quick() on the tree the program was compiled from, handed to `result` (runProgram; the
// read of a stale cell in eval.cpp stores the number in the cell and returns it at once).
template <class Run, class... Args>
[[gnu::noinline]] typename Run::Type execute(Args... args) {
  Run result(args...);
  Ctx& ctx = result.ctx;
  const Program& program = *result.program;
  // The last value computed is kept in `acc` (in registers); the ones before it wait on the
  // stack, which is not initialised: every value is stored before it is read (the first
  // store puts the initial `acc` below everything). Its first slot is never stored into: `top`
  // starts there, so that it always points into the array.
  union Stack {
    Stack() {}
    Quick q[kMaxStack + 2];
  } stack;
  Quick* top = stack.q;  // the last value stored
  Quick acc;
  const OwnSheet own(ctx);
  // The operation being run; jumps move it by their targets, which are relative.
  const Op* op = program.ops.data();
  // The value below `acc`, taken off the stack, field by field (a wide load of two narrow
  // stores waits).
  auto pop = [&top]() {
    Quick q;
    q.type = top->type;
    q.number = top->number;
    --top;
    return q;
  };
  // Each operation ends by going straight to the next one's code (threaded dispatch: one
  // indirect jump per operation and no return to a switch).
  static const void* const kRun[] = {
#define TOLVANE_LABEL(name) &&run##name,
      TOLVANE_PROGRAM_CODES(TOLVANE_LABEL)
#undef TOLVANE_LABEL
  };
#define TOLVANE_RUN goto* kRun[static_cast<unsigned>(op->code)]
#define TOLVANE_NEXT \
  do {               \
    ++op;            \
    TOLVANE_RUN;     \
  } while (0)
  TOLVANE_RUN;
  {
    {
    runEnd:
      return result.done(acc);
    runNumber:
      *++top = acc;
      acc = {ValueType::Number, op->number};
      TOLVANE_NEXT;
    runBoolean:
      *++top = acc;
      acc = {ValueType::Boolean, op->number};
      TOLVANE_NEXT;
    runText:
      *++top = acc;
      acc = {ValueType::Text, 0};
      TOLVANE_NEXT;
    runEmpty:
      *++top = acc;
      acc = {};
      TOLVANE_NEXT;
    runDecline:
      goto declined;
    runCellRel:
      *++top = acc;
      if (!relCell(own, op->rel, acc)) goto declined;
      TOLVANE_NEXT;
    runCell : {
      const int r = (op->flags & 1) ? op->cell.row : own.row + op->cell.row;
      const int c = (op->flags & 2) ? op->cell.col : own.col + op->cell.col;
      *++top = acc;
      if (!ownCell(own, r, c, acc)) goto declined;
      TOLVANE_NEXT;
    }
    runName : {
      Quick b;
      if (!nameCell(ctx, program, *op, b)) goto declined;
      *++top = acc;
      acc = b;
      TOLVANE_NEXT;
    }
    runTextAsZero : {
      const int r = (op->flags & 1) ? op->cell.row : own.row + op->cell.row;
      const int c = (op->flags & 2) ? op->cell.col : own.col + op->cell.col;
      Quick b;
      if (!textAsZero(ownCell(own, r, c, b), b)) goto declined;
      *++top = acc;
      acc = b;
      TOLVANE_NEXT;
    }
    runRef : {
      Quick q;
      if (!quickRef(ctx, *op->node, q)) goto declined;
      *++top = acc;
      acc = q;
      TOLVANE_NEXT;
    }
    runTree : {
      Quick q;
      if (!quickFunction(ctx, *op->node, q)) goto declined;
      *++top = acc;
      acc = q;
      TOLVANE_NEXT;
    }
    runNeg:
    runPercent:
    runPlus : {
      double d;
      if (!toNumber(acc, d)) goto declined;
      if (op->code == Code::Neg)
        d = -d;
      else if (op->code == Code::Percent)
        d = d / 100.0;
      if (!quickResult(d, acc)) goto declined;
      TOLVANE_NEXT;
    }
#define TOLVANE_ARITHMETIC(C)                                                                 \
  run##C : {                                                                                  \
    Quick left = pop();                                                                       \
    if (!applyTo<Code::C>(left, acc)) goto declined;                                          \
    acc = left;                                                                               \
    TOLVANE_NEXT;                                                                             \
  }                                                                                           \
  run##C##Cell : {                                                                            \
    Quick b;                                                                                  \
    if (!relCell(own, op->rel, b) || !applyTo<Code::C>(acc, b)) goto declined;                \
    TOLVANE_NEXT;                                                                             \
  }                                                                                           \
  run##C##Number                                                                              \
      : if (!applyTo<Code::C>(acc, Quick{ValueType::Number, op->number})) goto declined;      \
  TOLVANE_NEXT;                                                                               \
  run##C##Name : {                                                                            \
    Quick b;                                                                                  \
    if (!nameCell(ctx, program, *op, b) || !applyTo<Code::C>(acc, b)) goto declined;          \
    TOLVANE_NEXT;                                                                             \
  }                                                                                           \
  run##C##TextAsZero : {                                                                      \
    Quick b;                                                                                  \
    if (!textAsZero(relCell(own, op->rel, b), b) || !applyTo<Code::C>(acc, b)) goto declined; \
    TOLVANE_NEXT;                                                                             \
  }                                                                                           \
  runCell##C##Cell : {                                                                        \
    Quick a, b;                                                                               \
    if (!relCell(own, op->rel, a) || !relCell(own, {op->col2, op->target}, b) ||              \
        !applyTo<Code::C>(a, b))                                                              \
      goto declined;                                                                          \
    *++top = acc;                                                                             \
    acc = a;                                                                                  \
    TOLVANE_NEXT;                                                                             \
  }
      TOLVANE_ARITHMETIC(Add)
      TOLVANE_ARITHMETIC(Sub)
      TOLVANE_ARITHMETIC(Mul)
      TOLVANE_ARITHMETIC(Div)
#undef TOLVANE_ARITHMETIC
    runPow : {
      Quick left = pop();
      if (!applyTo<Code::Pow>(left, acc)) goto declined;
      acc = left;
      TOLVANE_NEXT;
    }
#define TOLVANE_COMPARISON(C, test)                                                  \
  run##C : {                                                                         \
    int c;                                                                           \
    const Quick left = pop();                                                        \
    if (!finite(left) || !finite(acc) || !quickCompare(left, acc, c)) goto declined; \
    quickBoolean(test, acc);                                                         \
    TOLVANE_NEXT;                                                                    \
  }
      TOLVANE_COMPARISON(Eq, c == 0)
      TOLVANE_COMPARISON(Ne, c != 0)
      TOLVANE_COMPARISON(Lt, c < 0)
      TOLVANE_COMPARISON(Le, c <= 0)
      TOLVANE_COMPARISON(Gt, c > 0)
      TOLVANE_COMPARISON(Ge, c >= 0)
#undef TOLVANE_COMPARISON
    runJumpIfFalse : {
      bool b;
      if (!toBool(acc, b)) goto declined;
      acc = pop();
      if (b) TOLVANE_NEXT;
      op += op->target;
      TOLVANE_RUN;
    }
    runJump:
      op += op->target;
      TOLVANE_RUN;
    runChoose : {
      double i;
      if (!toNumber(acc, i)) goto declined;
      acc = pop();
      // The index truncated is 1 to the number of choices: i in [1, choices + 1) (never
      // for NaN).
      if (!(i >= 1 && i < op->flags + 1.0)) goto declined;
      op += static_cast<int>(i);  // the i-th Jump after this operation
      op += op->target;
      TOLVANE_RUN;
    }
    runChooseAdd : {
      // As AddNumber then Choose: a sum that is not finite is outside the choices too.
      double i;
      if (!toNumber(acc, i)) goto declined;
      i += op->number;
      acc = pop();
      if (!(i >= 1 && i < op->flags + 1.0)) goto declined;
      op += static_cast<int>(i);
      op += op->target;
      TOLVANE_RUN;
    }
    runIsType:
      if (!finite(acc)) goto declined;
      quickBoolean(acc.type == static_cast<ValueType>(op->flags), acc);
      TOLVANE_NEXT;
    runNot : {
      bool b;
      if (!toBool(acc, b)) goto declined;
      quickBoolean(!b, acc);
      TOLVANE_NEXT;
    }
    }
  }
#undef TOLVANE_NEXT
#undef TOLVANE_RUN
declined:
  // A run that asks is told which operation declined (where the program's own sheet was).
  if constexpr (requires { result.declinedAt(*op, own); })
    return result.declinedAt(*op, own);
  else
    return result.declined();
}

}  // namespace tolvane::workbook::eval
