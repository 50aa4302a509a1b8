# Small helpers shared by the subsystem folders.

# tolvane_library(NAME DIR [QT] [DEPS ...]) builds every .cpp under DIR (not recursing into
# sub-folders that own their own library) into a static library with src/ on its include path.
function(tolvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tolvane_test(NAME SOURCES ... DEPS ... [GUI]) adds one GoogleTest executable and registers it
# with CTest. GUI tests run offscreen and are labelled "gui" (the sanitizer job skips them).
function(tolvane_test name)
  cmake_parse_arguments(ARG "GUI" "SHARDS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TOLVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOLVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The code under test is built optimised in its libraries; the test files themselves, mostly
  # expanded assertion macros, build a third faster at -O1 and run as fast.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  # A long test program runs as SHARDS parts side by side (gtest's sharding): each part stays far
  # inside the time limit, also in the sanitizer build on a machine of two cores.
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(env "QT_QPA_PLATFORM=offscreen")
    set(test ${name})
    if(ARG_SHARDS GREATER 1)
      math(EXPR number "${shard} + 1")
      set(test ${name}_${number}of${ARG_SHARDS})
      list(APPEND env "GTEST_TOTAL_SHARDS=${ARG_SHARDS}" "GTEST_SHARD_INDEX=${shard}")
    endif()
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
    if(ARG_GUI)
      set_tests_properties(${test} PROPERTIES LABELS gui)
    endif()
  endforeach()
endfunction()
