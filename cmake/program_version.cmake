# Writes the version text of the program: the project version and, when the sources are a git
# checkout, the commit they were built from ("0.1 (commit 47a4ddd1c2)"; ", modified" is added
# when tracked files differ from that commit). A source tree without .git, such as a release
# tarball, gives the project version alone. The About box and the manual's title page show it,
# so that a printed calculation says what produced it.
#
#   cmake -DSOURCE_DIR=... -DVERSION=... -DOUT_DIR=... -P program_version.cmake
#
# Writes OUT_DIR/program_version.txt (the text) and OUT_DIR/program_version.cpp (the text for
# the program). Runs at every build; a file is rewritten only when its text changes, so an
# unchanged version rebuilds nothing.
foreach(arg SOURCE_DIR VERSION OUT_DIR)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "program_version.cmake: ${arg} is not set")
  endif()
endforeach()

set(text "${VERSION}")
# Only the tree's own .git counts: git would otherwise find a repository in a parent folder
# that the unpacked sources happen to lie in.
if(EXISTS "${SOURCE_DIR}/.git")
  find_program(GIT_PROGRAM git)
  if(GIT_PROGRAM)
    execute_process(
      COMMAND "${GIT_PROGRAM}" -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
      OUTPUT_VARIABLE commit
      RESULT_VARIABLE failed
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND commit MATCHES "^[0-9a-f]+$")
      # No optional locks: the status check must not take the index lock from a commit that
      # runs beside the build.
      set(ENV{GIT_OPTIONAL_LOCKS} 0)
      execute_process(
        COMMAND "${GIT_PROGRAM}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
        OUTPUT_VARIABLE changes
        RESULT_VARIABLE status_failed
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT status_failed AND NOT changes STREQUAL "")
        set(text "${VERSION} (commit ${commit}, modified)")
      else()
        set(text "${VERSION} (commit ${commit})")
      endif()
    endif()
  endif()
endif()

function(write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

file(MAKE_DIRECTORY "${OUT_DIR}")
write_if_changed("${OUT_DIR}/program_version.txt" "${text}\n")
write_if_changed("${OUT_DIR}/program_version.cpp"
  "// Generated at build time by cmake/program_version.cmake.\n#include \"app/program_version.h\"\n\nnamespace tolvane::app {\n\nconst char* ProgramVersion() { return \"${text}\"; }\n\n}  // namespace tolvane::app\n")
