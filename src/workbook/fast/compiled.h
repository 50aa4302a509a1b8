#pragma once
// Internal to the evaluator: the fast path's compiled form of a formula tree (compiled.cpp).

#include "workbook/eval_context.h"
#include "workbook/formula.h"

namespace tolvane::workbook::eval {

// The formula's program, compiled at the first call and kept with the shared tree; null for a
// tree too deep for it (the fast path then walks the tree).
const Program* compileProgram(const Formula& f);
inline const Program* compiledProgram(const Formula& f) {
  if (f.program || f.programTried) return f.program.get();
  return compileProgram(f);
}
// As quick() on the tree the program was compiled from.
bool runProgram(Ctx& ctx, const Program& program, Quick& out);
// On; off only where a test compares the tree walk of the fast path with the general path.
extern bool gCompiledEvaluation;

}  // namespace tolvane::workbook::eval
