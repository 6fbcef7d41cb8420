#!/bin/sh
# Starts the real program on the X server in DISPLAY, on the session bus in
# DBUS_SESSION_BUS_ADDRESS, with or without a global-menu registrar there, and checks where
# the menu is: on a desktop with a registrar it leaves the window (which is then just the
# client area high), elsewhere it stays in the window above the client area.
# Usage: dbus-run-session -- global_menu.sh PROGRAM REGISTRAR with|without
set -eu

program=$1
registrar=$2
desktop=$3
client_height=263
pids=""
trap 'for p in $pids; do kill "$p" 2>/dev/null || true; done' EXIT
. "$(dirname "$0")/../support/wait_for.sh"

if [ "$desktop" = with ]; then
    output=$(mktemp)
    "$registrar" >"$output" &
    pids="$!"
    wait_for 10 grep -q registered "$output" ||
        { echo "FAIL: the registrar did not start within 10 s" >&2; exit 1; }
    rm -f "$output"
fi

"$program" 2>/dev/null &
pids="$pids $!"
window=$("$(dirname "$0")/../../scripts/window-of" "$!")
# The menu bar is placed when the window is shown, and the window's height follows it.
if [ "$desktop" = with ]; then
    expected=-eq fault="the menu is still in it"
else
    expected=-gt fault="it shows no menu bar"
fi
placed() {
    eval "$(xdotool getwindowgeometry --shell "$window")" &&
        [ "$HEIGHT" "$expected" "$client_height" ]
}
if ! wait_for 10 placed; then
    echo "FAIL: $desktop a registrar the window is $HEIGHT high after 10 s, $fault" >&2
    exit 1
fi
echo "ok: $desktop a registrar the window is $HEIGHT high"
