#!/bin/sh
# Saves a program's window as it is first shown, to compare the pixels of two builds or of
# tamrel and its stand-in:
#   xvfb-run -a bench/startup/window_pixels.sh PROGRAM OUTPUT.png
#   compare -metric AE before.png after.png difference.png   (prints the pixels that differ)
# Needs xdotool and ImageMagick.
set -eu

program=$1
output=$2
LC_ALL=ru_RU.UTF-8 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$("$(dirname "$0")/../../scripts/window-of" "$pid")
# After the first paint, halfway through the caret's first hidden phase.
sleep 0.7
import -window "$window" "$output"
