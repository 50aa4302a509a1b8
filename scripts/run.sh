#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The window needs a display: without one, say so and what to do instead, before anything is
# installed or built (the program itself would stop with the platform's abort).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
No display: the Tolvane window needs an X11 or Wayland display, and neither DISPLAY nor
WAYLAND_DISPLAY is set. Without a display:
  - start it in a virtual display: xvfb-run -a bash scripts/run.sh
    (bash scripts/setup.sh installs xvfb-run);
  - or run the tests, which need no display: bash scripts/test.sh
TEXT
  exit 1
fi
bash scripts/setup.sh
# Only the program (its target renders the manual Tolvane.pdf beside it; the pictures, tables
# and texts it reads are built into it). scripts/test.sh builds the tests.
BUILD_TARGETS=tolvane bash scripts/build.sh
exec "${BUILD_DIR:-build}/src/app/tolvane" "$@"
