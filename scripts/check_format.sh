#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check_format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# clang-format fails on an unformatted file: under pipefail that would end the script here,
# before it names the files.
bad=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error.*/\1/p' | sort -u || true)
if [ -n "$bad" ]; then
  echo "check_format: not formatted (run clang-format -i on them):"
  printf '  %s\n' $bad
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
