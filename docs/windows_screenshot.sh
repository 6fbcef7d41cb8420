#!/bin/sh
# Redraws the Windows guide's picture from the Windows program under wine: its window after
# the typical calculation (window-win32.png): its menu bar and client area, as the Linux
# picture shows them, since Xvfb has no window manager to draw a frame.
# Usage: xvfb-run -a -s '-screen 0 1280x800x24' docs/windows_screenshot.sh [PROGRAM]
# Needs wine, xdotool and ImageMagick; PROGRAM defaults to build-windows/app/tamrel.exe. The
# wine prefix is a fresh one, under the Russian locale, removed at the end.
set -eu

docs=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-build-windows/app/tamrel.exe}")
work=$(mktemp -d "${TMPDIR:-/tmp}/tamrel-screenshot-XXXXXX")
export WINEPREFIX="$work/prefix"
localedef -i ru_RU -f UTF-8 "$work/ru_RU.UTF-8"
export LOCPATH="$work" LC_ALL=ru_RU.UTF-8
wine_run=$docs/../scripts/wine-run
trap 'timeout -k 5 30 wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

"$wine_run" "$program" &
# Wine's window carries no process id of the program's; it is found by its caption.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Расчет индекса' | head -n 1)
sleep 1
for share in 65 4 1 0 0 6 22 2; do
    xdotool type --delay 20 "$share"
    xdotool key Return
done
xdotool key Return
sleep 1
import -window "$window" -strip "$docs/window-win32.png"
xdotool key alt+F4
timeout -k 5 30 wineserver -w || true
