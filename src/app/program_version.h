#pragma once
// The version of this build, as the About box and the manual's title page show it: the project
// version and, for a build from a git checkout, its commit ("0.1 (commit 47a4ddd1c2)"). The
// text is generated at build time (cmake/program_version.cmake).

namespace tolvane::app {

const char* ProgramVersion();

}  // namespace tolvane::app
