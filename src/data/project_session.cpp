#include "data/project_session.h"

namespace tolvane::data {

ProjectSession& projectSession() {
  static ProjectSession state;
  return state;
}

void ResetProjectGlobals(ProjectSession& state) {
  state.projectModified = false;
  state.reportOutOfDate = false;
  state.pageSetup = PageSetupBlock{};
  state.outlineNote.clear();
}

}  // namespace tolvane::data
