#!/bin/sh
# Redraws the user guide's screenshots from the real program: the window after the typical
# calculation, at scale 1 (window.png) and at scale 2, reduced (window-scale2.png).
# Usage: xvfb-run -a -s '-screen 0 1920x1200x24' docs/screenshots.sh [PROGRAM]
# Needs xdotool and ImageMagick; PROGRAM defaults to build/app/tamrel.
set -eu

program=${1:-build/app/tamrel}
docs=$(dirname "$0")
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

shoot() {
    scale=$1
    output=$2
    QT_SCALE_FACTOR=$scale LC_ALL=ru_RU.UTF-8 "$program" &
    pid=$!
    window=$("$docs/../scripts/window-of" "$pid")
    xdotool windowfocus --sync "$window"
    for share in 65 4 1 0 0 6 22 2; do
        xdotool type --delay 20 "$share"
        xdotool key Return
    done
    xdotool key Return
    sleep 0.5
    import -window "$window" "$output"
    kill "$pid"
    wait "$pid" || true
    pid=""
}

shoot 1 "$docs/window.png"
shoot 2 "$docs/window-scale2.tmp.png"
convert "$docs/window-scale2.tmp.png" -resize 60% -strip "$docs/window-scale2.png"
rm "$docs/window-scale2.tmp.png"
