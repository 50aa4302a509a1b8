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

enum class Code : std::uint8_t {
  End,      // the result is on the stack
  Number,   // pushes `number`
  Boolean,  // pushes `number` (0 or 1) as a Boolean
  Text,     // pushes a text (its contents are not carried)
  Empty,    // pushes an empty value (an omitted argument)
  Decline,  // the general path takes over
  Cell,     // pushes a cell of the formula's own sheet: `cell`, `flags` bit 0/1 row/col absolute
  CellRel,  // the same, both offsets relative (`rel`)
  Ref,      // pushes any other reference, name or external reference (`node`)
  Name,     // a name or external name (`node`) of one cell, read through the program's cache
            // of its resolution (`names[target]`) while that holds, else as Ref
  Tree,     // pushes a fast function evaluated on its tree (`node`)
  // IF(ISTEXT(x),0,x) for a cell x of the own sheet (as Cell): x, or the number 0 for a text.
  // A table's running sum reads the row above so, as the heading row above the first holds a
  // text.
  TextAsZero,
  Neg,
  Percent,
  Plus,
  Add,
  Sub,
  Mul,
  Div,
  Pow,
  // The operator with its right operand, a relative cell of the own sheet (`rel`) or a number
  // (`number`): the most common steps of a table's formulas, in one operation each.
  AddCell,
  SubCell,
  MulCell,
  DivCell,
  AddNumber,
  SubNumber,
  MulNumber,
  DivNumber,
  AddName,  // a name or external name of one cell (`node`, `target` as Name)
  SubName,
  MulName,
  DivName,
  AddTextAsZero,  // IF(ISTEXT(x),0,x) for a relative cell x of the own sheet (`rel`)
  SubTextAsZero,
  MulTextAsZero,
  DivTextAsZero,
  // Two relative cells of the own sheet and the operator between them (`rel`, then `col2` and
  // `target` as `rel`): pushes the result.
  CellAddCell,
  CellSubCell,
  CellMulCell,
  CellDivCell,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  JumpIfFalse,  // pops a condition; jumps to `target` when it is false
  Jump,         // to `target`
  Choose,       // pops an index k; jumps to the target of the k-th Jump following (of `flags`)
  ChooseAdd,    // as Choose with the index plus `number` (CHOOSE(x+1,...))
  IsType,       // pops a value; pushes whether its type is `flags`
  Not,
};

struct Op {
  Code code = Code::End;
  std::uint8_t flags = 0;
  std::int16_t col2 = 0;  // a second relative cell's column offset
  std::int32_t target = 0;
  union {
    double number = 0;
    const Node* node;
    struct {
      std::int32_t row, col;
    } cell;
    // A cell of the own sheet at offsets from the formula's: the column's, and the row's in
    // bytes of the column's storage (what a read adds to the formula's own row).
    struct {
      std::int32_t col, rowBytes;
    } rel;
  };
};

// The offset of a relative cell `rows` below and `cols` right of the formula's.
inline decltype(Op::rel) relative(std::int32_t rows, std::int32_t cols) {
  return {cols, static_cast<std::int32_t>(rows * static_cast<std::int32_t>(sizeof(Cell)))};
}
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

inline bool toBool(const Quick& q, bool& b) {
  b = q.number != 0;
  return numeric(q);
}

// The operator of an arithmetic operation, known when the operation's code is.
template <Code C>
inline bool arithmetic(double x, double y, double& r) {
  constexpr BinOp op = C == Code::Add   ? BinOp::Add
                       : C == Code::Sub ? BinOp::Sub
                       : C == Code::Mul ? BinOp::Mul
                       : C == Code::Div ? BinOp::Div
                                        : BinOp::Pow;
  return quickArithmetic(op, x, y, r);
}

// `acc` = `acc` (operator) `b`.
template <Code C>
inline bool applyTo(Quick& acc, const Quick& b) {
  double r;
  if (!(numeric(acc) && numeric(b)) || !arithmetic<C>(acc.number, b.number, r)) return false;
  acc = {ValueType::Number, r};
  return true;
}

// A cell of the run's own sheet (columns `cols`, `ncols` of them).
inline bool ownCell(const std::vector<Cell>* cols, unsigned ncols, std::uint32_t epoch, int r,
                    int c, Quick& out) {
  const unsigned ci = static_cast<unsigned>(c - 1), ri = static_cast<unsigned>(r - 1);
  if (ci < ncols) {
    // Compared as addresses: a column's size would divide by the cell's size.
    const std::vector<Cell>& col = cols[ci];
    const Cell* cell = col.data() + ri;
    if (ri <= kMaxRows && cell < std::to_address(col.end())) return quickValue(epoch, *cell, out);
  }
  // No cell stored there: empty inside the sheet, #REF! outside.
  if (r < 1 || c < 1 || r > kMaxRows || c > kMaxCols) return false;
  out = {};
  return true;
}

// The own sheet as a run of a program reads it: its columns, the epoch of its book, and the
// formula's cell (its column index, and its row's offset in bytes of a column's storage).
struct OwnSheet {
  const std::vector<Cell>* cols;
  std::size_t ncols;
  std::uint32_t epoch;
  int row, col;
  std::ptrdiff_t rowBytes;
};

// Whether (r, c) lies inside a sheet (out of line: the reads that find no cell stored).
bool insideSheet(int r, int c);

// The own sheet's cell at the relative offsets `rel` (as ownCell).
inline bool relCell(const OwnSheet& own, decltype(Op::rel) rel, Quick& out) {
  const std::size_t ci = static_cast<std::size_t>(own.col - 1 + rel.col);
  if (ci < own.ncols) {
    // One unsigned comparison in bytes covers rows above the first and below the last stored.
    const std::vector<Cell>& column = own.cols[ci];
    const char* first = reinterpret_cast<const char*>(column.data());
    const std::size_t size = static_cast<std::size_t>(
        reinterpret_cast<const char*>(std::to_address(column.end())) - first);
    const std::ptrdiff_t at = own.rowBytes + rel.rowBytes;
    if (static_cast<std::size_t>(at) < size)
      return quickValue(own.epoch, *reinterpret_cast<const Cell*>(first + at), out);
  }
  // No cell stored there: empty inside the sheet, #REF! outside.
  if (!insideSheet(own.row + rel.rowBytes / static_cast<std::int32_t>(sizeof(Cell)),
                   own.col + rel.col))
    return false;
  out = {};
  return true;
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
  const auto& cs = kept.sheet->cols;
  const unsigned ci = static_cast<unsigned>(kept.col - 1);
  if (ci < cs.size()) {
    const std::vector<Cell>& c = cs[ci];
    const Cell* cell = c.data() + (kept.row - 1);
    if (cell < std::to_address(c.end()))
      return quickValue(Evaluator::epoch(*kept.target), *cell, q);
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

// As quick() on the tree the program was compiled from (runProgram, and the read of a stale
// cell, which has it inline).
[[gnu::always_inline]] inline bool execute(Ctx& ctx, const Program& program, Quick& out) {
  // The last value computed is kept in `acc` (in registers); the ones before it wait on the
  // stack, which is not initialised: every value is stored before it is read (the first
  // store puts the initial `acc` below everything).
  union Stack {
    Stack() {}
    Quick q[kMaxStack + 1];
  } stack;
  Quick* top = stack.q - 1;  // the last value stored
  Quick acc;
  const std::vector<Cell>* const cols = ctx.sheet->cols.data();
  const unsigned ncols = static_cast<unsigned>(ctx.sheet->cols.size());
  const std::uint32_t epoch = Evaluator::epoch(*ctx.book);
  const int row = ctx.row, col = ctx.col;
  const OwnSheet own{
      cols,  ncols,
      epoch, row,
      col,   static_cast<std::ptrdiff_t>(row - 1) * static_cast<std::ptrdiff_t>(sizeof(Cell))};
  const Op* ops = program.ops.data();
  const Op* pc = ops;
  // The value below `acc`, taken off the stack, field by field (a wide load of two narrow
  // stores waits).
  auto pop = [&top]() {
    Quick q;
    q.type = top->type;
    q.number = top->number;
    --top;
    return q;
  };
  for (;;) {
    const Op& op = *pc++;
    switch (op.code) {
      case Code::End:
        out.type = acc.type;
        out.number = acc.number;
        return true;
      case Code::Number:
        *++top = acc;
        acc = {ValueType::Number, op.number};
        continue;
      case Code::Boolean:
        *++top = acc;
        acc = {ValueType::Boolean, op.number};
        continue;
      case Code::Text:
        *++top = acc;
        acc = {ValueType::Text, 0};
        continue;
      case Code::Empty:
        *++top = acc;
        acc = {};
        continue;
      case Code::Decline:
        return false;
      case Code::CellRel:
        *++top = acc;
        if (!relCell(own, op.rel, acc)) return false;
        continue;
      case Code::Cell: {
        const int r = (op.flags & 1) ? op.cell.row : row + op.cell.row;
        const int c = (op.flags & 2) ? op.cell.col : col + op.cell.col;
        *++top = acc;
        if (!ownCell(cols, ncols, epoch, r, c, acc)) return false;
        continue;
      }
      case Code::Name: {
        Quick b;
        if (!nameCell(ctx, program, op, b)) return false;
        *++top = acc;
        acc = b;
        continue;
      }
      case Code::TextAsZero: {
        const int r = (op.flags & 1) ? op.cell.row : row + op.cell.row;
        const int c = (op.flags & 2) ? op.cell.col : col + op.cell.col;
        Quick b;
        if (!textAsZero(ownCell(cols, ncols, epoch, r, c, b), b)) return false;
        *++top = acc;
        acc = b;
        continue;
      }
      case Code::Ref: {
        Quick q;
        if (!quickRef(ctx, *op.node, q)) return false;
        *++top = acc;
        acc = q;
        continue;
      }
      case Code::Tree: {
        Quick q;
        if (!quickFunction(ctx, *op.node, q)) return false;
        *++top = acc;
        acc = q;
        continue;
      }
      case Code::Neg:
      case Code::Percent:
      case Code::Plus: {
        double d;
        if (!toNumber(acc, d)) return false;
        if (op.code == Code::Neg)
          d = -d;
        else if (op.code == Code::Percent)
          d = d / 100.0;
        if (!quickResult(d, acc)) return false;
        continue;
      }
#define TOLVANE_ARITHMETIC(C)                                                               \
  case Code::C: {                                                                           \
    Quick left = pop();                                                                     \
    if (!applyTo<Code::C>(left, acc)) return false;                                         \
    acc = left;                                                                             \
    continue;                                                                               \
  }                                                                                         \
  case Code::C##Cell: {                                                                     \
    Quick b;                                                                                \
    if (!relCell(own, op.rel, b) || !applyTo<Code::C>(acc, b)) return false;                \
    continue;                                                                               \
  }                                                                                         \
  case Code::C##Number:                                                                     \
    if (!applyTo<Code::C>(acc, Quick{ValueType::Number, op.number})) return false;          \
    continue;                                                                               \
  case Code::C##Name: {                                                                     \
    Quick b;                                                                                \
    if (!nameCell(ctx, program, op, b) || !applyTo<Code::C>(acc, b)) return false;          \
    continue;                                                                               \
  }                                                                                         \
  case Code::C##TextAsZero: {                                                               \
    Quick b;                                                                                \
    if (!textAsZero(relCell(own, op.rel, b), b) || !applyTo<Code::C>(acc, b)) return false; \
    continue;                                                                               \
  }                                                                                         \
  case Code::Cell##C##Cell: {                                                               \
    Quick a, b;                                                                             \
    if (!relCell(own, op.rel, a) || !relCell(own, {op.col2, op.target}, b) ||               \
        !applyTo<Code::C>(a, b))                                                            \
      return false;                                                                         \
    *++top = acc;                                                                           \
    acc = a;                                                                                \
    continue;                                                                               \
  }
        TOLVANE_ARITHMETIC(Add)
        TOLVANE_ARITHMETIC(Sub)
        TOLVANE_ARITHMETIC(Mul)
        TOLVANE_ARITHMETIC(Div)
#undef TOLVANE_ARITHMETIC
      case Code::Pow: {
        Quick left = pop();
        if (!applyTo<Code::Pow>(left, acc)) return false;
        acc = left;
        continue;
      }
      case Code::Eq:
      case Code::Ne:
      case Code::Lt:
      case Code::Le:
      case Code::Gt:
      case Code::Ge: {
        int c;
        if (!quickCompare(pop(), acc, c)) return false;
        bool b;
        switch (op.code) {
          case Code::Eq:
            b = c == 0;
            break;
          case Code::Ne:
            b = c != 0;
            break;
          case Code::Lt:
            b = c < 0;
            break;
          case Code::Le:
            b = c <= 0;
            break;
          case Code::Gt:
            b = c > 0;
            break;
          default:
            b = c >= 0;
            break;
        }
        quickBoolean(b, acc);
        continue;
      }
      case Code::JumpIfFalse: {
        bool b;
        if (!toBool(acc, b)) return false;
        acc = pop();
        if (!b) pc = ops + op.target;
        continue;
      }
      case Code::Jump:
        pc = ops + op.target;
        continue;
      case Code::Choose: {
        double i;
        if (!toNumber(acc, i)) return false;
        acc = pop();
        // The index truncated is 1 to the number of choices: i in [1, choices + 1) (never
        // for NaN).
        if (!(i >= 1 && i < op.flags + 1.0)) return false;
        pc = ops + pc[static_cast<int>(i) - 1].target;
        continue;
      }
      case Code::ChooseAdd: {
        // As AddNumber then Choose: a sum that is not finite is outside the choices too.
        double i;
        if (!toNumber(acc, i)) return false;
        i += op.number;
        acc = pop();
        if (!(i >= 1 && i < op.flags + 1.0)) return false;
        pc = ops + pc[static_cast<int>(i) - 1].target;
        continue;
      }
      case Code::IsType:
        quickBoolean(acc.type == static_cast<ValueType>(op.flags), acc);
        continue;
      case Code::Not: {
        bool b;
        if (!toBool(acc, b)) return false;
        quickBoolean(!b, acc);
        continue;
      }
    }
    __builtin_unreachable();  // every code is handled above
  }
}

}  // namespace tolvane::workbook::eval
