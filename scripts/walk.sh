#!/usr/bin/env bash
# Walks the typical flows of the program on its real windows under Xvfb and saves screenshots,
# report dumps and a log of what each step left behind (see tools/walk/).
#   scripts/walk.sh [OUTPUT_FOLDER [STEP,STEP,...]]     (default /tmp/tolvane-walk; BUILD_DIR picks the build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/tolvane-walk}
steps=${2:-}
build=${BUILD_DIR:-build}
tool="$build/tools/tolvane-walk"
if [ ! -x "$tool" ]; then
  BUILD_DIR="$build" bash scripts/build.sh
fi
source scripts/lib/xvfb.sh
start_xvfb
mkdir -p "$out"
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$tool" "$out" ${steps:+"$steps"} | tee "$out/walk.log"
