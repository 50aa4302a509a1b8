#!/usr/bin/env bash
# Starts the main window under Xvfb with a sample project (a Fig. 6-6 report on the built-in
# project data) and saves screenshots of the grid view and the print preview, then the pictures of
# the user manual's worked example into resources/manual/images.
#   scripts/screenshot.sh [OUTPUT_FOLDER [MANUAL_IMAGES_FOLDER]]
#     (defaults docs/screenshots and resources/manual/images; BUILD_DIR picks the build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
manual_images=${2:-resources/manual/images}
build=${BUILD_DIR:-build}
tool="$build/tools/tolvane-screenshot"
if [ ! -x "$tool" ]; then
  BUILD_DIR="$build" bash scripts/build.sh
fi
source scripts/lib/xvfb.sh
start_xvfb
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$tool" "$out" "$manual_images"
