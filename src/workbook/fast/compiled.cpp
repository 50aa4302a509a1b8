// The fast path's compiled form. A shared formula tree is compiled once, at its first fast
// evaluation, into a flat program: operations in evaluation order over a small stack of Quick
// values, with the cells of the formula's own sheet, numbers and the fast functions' work as
// operations of their own and IF and CHOOSE as jumps. It gives exactly what `quick` gives on the
// tree (and declines exactly where it declines); tests/workbook/fast_path_test.cpp compares both
// with the general path.
//
// The fast path is this folder (the compiled form here, its operations and loop in program.h),
// the tree walk `quick` in eval.cpp (beside the general path, whose reference resolution it
// shares) and the fast forms of functions beside their general forms. Adding a function to it
// (the function has its general form already: id, name, function and its line in the table):
//  1. Its fast form beside its general one in functions_<category>.cpp, declared among the
//     fast forms in functions.h (`fn::fast`): numbers and Booleans only, arguments read with
//     quickNumber / quickBool (eval_context.h). It returns false, changing nothing, wherever the
//     general form could give an error or a text or read a range: the general path then runs.
//  2. Its line in kQuickTable (functions.h). The tree walk runs it, and so does this compiled
//     form (a Tree operation on its call): nothing here changes.
//  3. Only when it is to be an operation of its own (as NOT, IF, CHOOSE and the IS functions):
//     its code in TOLVANE_PROGRAM_CODES and its label in the loop (program.h), and its case in
//     Compiler::function below.
//  4. Tests: its name among the random formulas of tests/workbook/fast_path_test.cpp (kOne,
//     kTwo) and of fuzz/fast_path.cpp (kFunctions1), which compare the program, the tree walk
//     and the general path; an operation of its own also among the shapes of
//     TableShapesOverEveryKindOfCellMatch. Then the workbook tests, scripts/sanitize.sh and
//     scripts/fuzz.sh.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "workbook/fast/compiled.h"
#include "workbook/fast/program.h"
#include "workbook/eval_context.h"
#include "workbook/functions.h"
#include "workbook/registry.h"

namespace tolvane::workbook::eval {

bool gCompiledEvaluation = true;

void ProgramDeleter::operator()(Program* p) const { delete p; }

namespace {

// The flags of a Jump that is one of CHOOSE's choices.
constexpr std::uint8_t kChoice = 1;

class Compiler {
 public:
  std::vector<Op> ops;
  int depth = 0, maxDepth = 0;
  std::int32_t names = 0;

  void emit(const Node& n0) {
    const Node* p = &n0;
    while (p->kind == NodeKind::Paren) p = p->args[0].get();
    const Node& n = *p;
    switch (n.kind) {
      case NodeKind::Number:
        return push(Code::Number, n.number);
      case NodeKind::Boolean:
        return push(Code::Boolean, n.number != 0 ? 1.0 : 0.0);
      case NodeKind::Text:
        return push(Code::Text);
      case NodeKind::Missing:
        return push(Code::Empty);
      case NodeKind::Error:
        return push(Code::Decline);
      case NodeKind::Paren:
        return;  // stepped over above
      case NodeKind::Ref:
        if (!n.isRange && n.sheetId == 0 && !n.bad) {
          Op op;
          op.code = n.a.rowAbs || n.a.colAbs ? Code::Cell : Code::CellRel;
          op.flags = static_cast<std::uint8_t>((n.a.rowAbs ? 1 : 0) | (n.a.colAbs ? 2 : 0));
          if (op.code == Code::CellRel)
            op.rel = relative(n.a.row, n.a.col);
          else
            op.cell = {n.a.row, n.a.col};
          ops.push_back(op);
          grow(1);
          return;
        }
        return pushNode(Code::Ref, n);
      case NodeKind::Name:
      case NodeKind::ExtRef:
        pushNode(Code::Name, n);
        ops.back().target = names++;
        return;
      case NodeKind::Unary:
        emit(*n.args[0]);
        return apply(n.op == '-' ? Code::Neg : n.op == '%' ? Code::Percent : Code::Plus, 0);
      case NodeKind::Binary: {
        const size_t first = ops.size();
        emit(*n.args[0]);
        const bool oneOp = ops.size() == first + 1;
        for (size_t i = 1; i < n.args.size(); ++i) {
          const Code code = binaryCode(static_cast<BinOp>(BinaryOpAt(n, i - 1)));
          if (!fused(code, *n.args[i])) {
            emit(*n.args[i]);
            apply(code, -1);
          } else if (i == 1 && oneOp) {
            pair();
          }
        }
        return;
      }
      case NodeKind::Func:
        return function(n);
    }
  }

 private:
  void grow(int d) {
    depth += d;
    if (depth > maxDepth) maxDepth = depth;
  }
  void push(Code c, double number = 0) {
    Op op;
    op.code = c;
    op.number = number;
    ops.push_back(op);
    grow(1);
  }
  void pushNode(Code c, const Node& n) {
    Op op;
    op.code = c;
    op.node = &n;
    ops.push_back(op);
    grow(1);
  }
  void apply(Code c, int d, std::uint8_t flags = 0) {
    Op op;
    op.code = c;
    op.flags = flags;
    ops.push_back(op);
    grow(d);
  }
  // A relative cell followed by the operator with another relative cell, the last two
  // operations (the first the binary node's whole first operand, so no jump lands on the
  // second): one operation.
  void pair() {
    Op& a = ops[ops.size() - 2];
    const Op& b = ops.back();
    if (a.code != Code::CellRel) return;
    const int k = static_cast<int>(b.code) - static_cast<int>(Code::AddCell);
    if (k < 0 || k > 3) return;
    a.code = static_cast<Code>(static_cast<int>(Code::CellAddCell) + k);
    a.col2 = static_cast<std::int16_t>(b.rel.colBytes);
    a.target = b.rel.rowBytes;
    ops.pop_back();
  }
  // Whether `n` is a sum whose last operand is a number (compiled with AddNumber last).
  static bool sumWithNumber(const Node& n) {
    const Node* p = unwrapped(n);
    return p->kind == NodeKind::Binary && p->args.size() >= 2 &&
           static_cast<BinOp>(BinaryOpAt(*p, p->args.size() - 2)) == BinOp::Add &&
           unwrapped(*p->args.back())->kind == NodeKind::Number;
  }
  // A jump whose target is set later; returns its place.
  size_t jump(Code c) {
    Op op;
    op.code = c;
    ops.push_back(op);
    return ops.size() - 1;
  }
  void land(size_t jumpAt) { ops[jumpAt].target = static_cast<std::int32_t>(ops.size()); }

  static const Node* unwrapped(const Node& n) {
    const Node* p = &n;
    while (p->kind == NodeKind::Paren) p = p->args[0].get();
    return p;
  }
  static bool ownCellRef(const Node& n) {
    return n.kind == NodeKind::Ref && !n.isRange && n.sheetId == 0 && !n.bad;
  }
  // The cell x of IF(ISTEXT(x),0,x) when `n` is that, x a cell of the own sheet named the
  // same way twice; null for anything else.
  static const Node* textAsZero(const Node& n) {
    const auto& a = n.args;
    if (n.kind != NodeKind::Func || n.func != FuncId::If || a.size() != 3) return nullptr;
    const Node* test = unwrapped(*a[0]);
    const Node* zero = unwrapped(*a[1]);
    const Node* x = unwrapped(*a[2]);
    if (test->kind != NodeKind::Func || test->func != FuncId::IsText || test->args.size() != 1)
      return nullptr;
    const Node* tested = unwrapped(*test->args[0]);
    // Only +0 itself: the result of a text is exactly the number 0.
    if (zero->kind != NodeKind::Number || zero->number != 0 || std::signbit(zero->number))
      return nullptr;
    if (!ownCellRef(*x) || !ownCellRef(*tested)) return nullptr;
    if (x->a.row != tested->a.row || x->a.col != tested->a.col || x->a.rowAbs != tested->a.rowAbs ||
        x->a.colAbs != tested->a.colAbs)
      return nullptr;
    return x;
  }

  // An arithmetic operator whose right operand is a relative cell of the own sheet, a number,
  // a name or external name (of one cell, when run) or IF(ISTEXT(x),0,x) of a relative cell
  // x, as one operation; false for any other.
  bool fused(Code code, const Node& operand) {
    const Node* p = unwrapped(operand);
    if (code != Code::Add && code != Code::Sub && code != Code::Mul && code != Code::Div)
      return false;
    const int k = static_cast<int>(code) - static_cast<int>(Code::Add);
    auto fusedCode = [k](Code add) { return static_cast<Code>(static_cast<int>(add) + k); };
    Op op;
    const Node* x = textAsZero(*p);
    if (p->kind == NodeKind::Number) {
      op.code = fusedCode(Code::AddNumber);
      op.number = p->number;
    } else if (ownCellRef(*p) && !p->a.rowAbs && !p->a.colAbs) {
      op.code = fusedCode(Code::AddCell);
      op.rel = relative(p->a.row, p->a.col);
    } else if (p->kind == NodeKind::Name || p->kind == NodeKind::ExtRef) {
      op.code = fusedCode(Code::AddName);
      op.node = p;
      op.target = names++;
    } else if (x && !x->a.rowAbs && !x->a.colAbs) {
      op.code = fusedCode(Code::AddTextAsZero);
      op.rel = relative(x->a.row, x->a.col);
    } else {
      return false;
    }
    ops.push_back(op);
    return true;
  }

  static Code binaryCode(BinOp op) {
    switch (op) {
      case BinOp::Add:
        return Code::Add;
      case BinOp::Sub:
        return Code::Sub;
      case BinOp::Mul:
        return Code::Mul;
      case BinOp::Div:
        return Code::Div;
      case BinOp::Pow:
        return Code::Pow;
      case BinOp::Eq:
        return Code::Eq;
      case BinOp::Ne:
        return Code::Ne;
      case BinOp::Lt:
        return Code::Lt;
      case BinOp::Le:
        return Code::Le;
      case BinOp::Gt:
        return Code::Gt;
      case BinOp::Ge:
        return Code::Ge;
      default:
        return Code::Decline;  // texts joined, or a range operator: the general path's work
    }
  }

  void function(const Node& n) {
    const auto& a = n.args;
    switch (n.func) {
      case FuncId::If: {
        if (const Node* x = textAsZero(n)) {
          Op op;
          op.code = Code::TextAsZero;
          op.flags = static_cast<std::uint8_t>((x->a.rowAbs ? 1 : 0) | (x->a.colAbs ? 2 : 0));
          op.cell = {x->a.row, x->a.col};
          ops.push_back(op);
          grow(1);
          return;
        }
        if (a.empty()) break;
        emit(*a[0]);
        const size_t toElse = jump(Code::JumpIfFalse);
        grow(-1);
        if (a.size() < 2)
          push(Code::Boolean, 1);
        else
          emit(*a[1]);
        const size_t toEnd = jump(Code::Jump);
        grow(-1);
        land(toElse);
        if (a.size() < 3)
          push(Code::Boolean, 0);
        else
          emit(*a[2]);
        land(toEnd);
        return;
      }
      case FuncId::Choose: {
        if (a.size() < 2 || a.size() > 255) break;
        emit(*a[0]);
        if (sumWithNumber(*a[0])) {
          // The index's last step, its sum with a number, in the same operation (no jump
          // lands between the two: the sum is the index's own last operation).
          ops.back().code = Code::ChooseAdd;
          ops.back().flags = static_cast<std::uint8_t>(a.size() - 1);
          grow(-1);
        } else {
          apply(Code::Choose, -1, static_cast<std::uint8_t>(a.size() - 1));
        }
        std::vector<size_t> table, ends;
        for (size_t k = 1; k < a.size(); ++k) {
          table.push_back(jump(Code::Jump));
          ops.back().flags = kChoice;
        }
        for (size_t k = 1; k < a.size(); ++k) {
          land(table[k - 1]);
          emit(*a[k]);
          ends.push_back(jump(Code::Jump));
          grow(-1);
        }
        grow(1);
        for (size_t e : ends) land(e);
        return;
      }
      case FuncId::IsNumber:
      case FuncId::IsText:
      case FuncId::IsBlank:
      case FuncId::IsLogical: {
        if (a.size() != 1) break;
        emit(*a[0]);
        const ValueType t = n.func == FuncId::IsNumber  ? ValueType::Number
                            : n.func == FuncId::IsText  ? ValueType::Text
                            : n.func == FuncId::IsBlank ? ValueType::Empty
                                                        : ValueType::Boolean;
        return apply(Code::IsType, 0, static_cast<std::uint8_t>(t));
      }
      case FuncId::Not:
        if (a.size() != 1) break;
        emit(*a[0]);
        return apply(Code::Not, 0);
      default:
        break;
    }
    // Any other function: its fast form on the tree, or the general path when it has none.
    const auto id = static_cast<std::size_t>(n.func);
    if (id < kFunctionIds && kQuickTable[id])
      pushNode(Code::Tree, n);
    else
      push(Code::Decline);
  }
};

// After a name or external name was read the general way (which resolves it, caches the
// resolution in its node and registers the reader as a dependent of the book it names): keeps
// where it points when that is one cell, so later reads need no resolution.
void keepNameCell(const Ctx& ctx, const Node& n, NameCell& kept) {
  kept.generation = 0;
  const NodeLink& l = *n.link;
  const Book* target = l.cacheBook;
  // The node's cache is looked at only while it is valid: an external reference's book while
  // the registry has not changed since, a name's book when it is the reader.
  const bool external = n.kind == NodeKind::ExtRef;
  if (external ? l.cacheGen != BookRegistry::generation() : target != ctx.book) return;
  if (!target || !l.cacheIsName || l.cacheBookGen != Evaluator::structure(*target) ||
      l.cacheSheet <= 0 || l.cacheRow1 != l.cacheRow2 || l.cacheCol1 != l.cacheCol2)
    return;
  if (external && !Evaluator::isDependent(*target, *ctx.book)) return;
  kept = {BookRegistry::resolutionGeneration(),       ctx.book,    target,
          &Evaluator::sheetOf(*target, l.cacheSheet), l.cacheRow1, l.cacheCol1};
}

}  // namespace

// Whether (r, c) lies inside a sheet (out of line: the reads that find no cell stored).
bool insideSheet(int r, int c) { return r >= 1 && c >= 1 && r <= kMaxRows && c <= kMaxCols; }

// A name or external name read the general way (resolving it), its place kept when it is one
// cell.
bool resolveNameCell(Ctx& ctx, const Node& n, NameCell& kept, Quick& q) {
  const bool read = quickRef(ctx, n, q);
  keepNameCell(ctx, n, kept);
  return read;
}

const Program* compileProgram(const Formula& f) {
  f.programTried = true;
  Compiler c;
  c.emit(*f.root);
  if (c.maxDepth > kMaxStack) return nullptr;
  c.ops.push_back(Op{});  // End
  // A jump to a jump goes on to its target, and a jump to the end ends there (not the choices
  // of CHOOSE, whose targets it reads).
  for (Op& op : c.ops) {
    if (op.code != Code::Jump || op.flags == kChoice) continue;
    while (c.ops[op.target].code == Code::Jump && c.ops[op.target].flags != kChoice)
      op.target = c.ops[op.target].target;
    if (c.ops[op.target].code == Code::End) op = Op{};
  }
  // Jumps move by their targets: relative to the jump itself.
  for (size_t i = 0; i < c.ops.size(); ++i)
    if (c.ops[i].code == Code::Jump || c.ops[i].code == Code::JumpIfFalse)
      c.ops[i].target -= static_cast<std::int32_t>(i);
  auto* p = new Program;
  p->ops = std::move(c.ops);
  p->names.resize(static_cast<size_t>(c.names));
  p->ops.shrink_to_fit();
  f.program.reset(p);
  return p;
}

bool runProgram(Ctx& ctx, const Program& program, Quick& out) {
  return execute<ToQuick>(&ctx, &program, &out);
}

}  // namespace tolvane::workbook::eval
