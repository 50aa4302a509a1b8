# Runs cmake/program_version.cmake on a copy of the sources without .git, as a release tarball
# unpacks inside some other folder, and checks that the version text is the project version alone.
#   cmake -DVERSION=... -DWORK_DIR=... -DSCRIPT=... -P program_version_check.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(sources "${WORK_DIR}/tolvane-${VERSION}")
set(out "${WORK_DIR}/generated")
file(MAKE_DIRECTORY "${sources}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${sources} -DVERSION=${VERSION} -DOUT_DIR=${out}
          -P "${SCRIPT}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "program_version.cmake failed without .git")
endif()
file(READ "${out}/program_version.txt" text)
if(NOT text STREQUAL "${VERSION}\n")
  message(FATAL_ERROR "version text without .git: '${text}', expected '${VERSION}'")
endif()
file(READ "${out}/program_version.cpp" code)
string(FIND "${code}" "return \"${VERSION}\";" at)
if(at LESS 0)
  message(FATAL_ERROR "program_version.cpp does not return '${VERSION}':\n${code}")
endif()
