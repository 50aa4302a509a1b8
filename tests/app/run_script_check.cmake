# Runs scripts/run.sh with no display: it must end non-zero, say that the window needs a display
# and what to do without one, and neither install nor build anything first.
#   cmake -DSCRIPT=... -DWORK_DIR=... -P run_script_check.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          --unset=QT_QPA_PLATFORM BUILD_DIR=${WORK_DIR} bash "${SCRIPT}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(rc EQUAL 0)
  message(FATAL_ERROR "run.sh ended normally without a display:\n${out}${err}")
endif()
foreach(said "needs an X11 or Wayland display" "xvfb-run" "the tests, which need no display")
  string(FIND "${err}" "${said}" at)
  if(at LESS 0)
    message(FATAL_ERROR "run.sh without a display does not say '${said}':\n${out}${err}")
  endif()
endforeach()
if(EXISTS "${WORK_DIR}")
  message(FATAL_ERROR "run.sh without a display built into ${WORK_DIR}")
endif()
