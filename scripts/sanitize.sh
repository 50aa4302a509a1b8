#!/usr/bin/env bash
# Builds every target (the program and its windows, the tests, the benchmarks and the tools) with
# clang's AddressSanitizer and UndefinedBehaviorSanitizer, and runs the non-GUI tests. Clang,
# because its UBSan also checks pointer arithmetic (an offset to a null pointer, a pointer formed
# before an array), which gcc's does not; any finding ends the test that made it. Building the
# whole tree keeps it compiling with clang as well as with g++.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
# A folder configured with another compiler is configured afresh (CMake keeps its compiler).
if [ -f build-asan/CMakeCache.txt ] &&
  ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
# -O1, as the sanitizers advise: every check stays, and the engine runs several times faster
# than at -O0. The GUI tests are built (with everything else) but not run here: the test command
# of the README runs them.
BUILD_DIR=build-asan CC=clang CXX=clang++ bash scripts/build.sh -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
  -DTOLVANE_SANITIZE=ON -DTOLVANE_GUI=ON -DTOLVANE_BENCH=ON
built=$(date +%s)
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -LE gui
echo "sanitize: build $((built - start)) s, tests $(($(date +%s) - built)) s"
