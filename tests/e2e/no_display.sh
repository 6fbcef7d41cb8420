#!/bin/sh
# Starts the program where its display cannot be reached: it must say why in one line on
# stderr and exit 1, not abort. With no display set at all it gives the plain advice; when a
# display platform fails, the line names that platform and Qt's reason.
# Usage: no_display.sh PROGRAM
set -eu

program=$1

display=987
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A runtime folder without a compositor's socket.
mkdir -m 700 "$work/runtime"

fail() {
    echo "FAIL ($what): $*" >&2
    echo "--- program's stderr:" >&2
    cat "$work/stderr" >&2
    exit 1
}

# Core dumps would only litter the build tree; an abort still shows as exit status 134.
ulimit -c 0

# Runs the program with the environment given as arguments (after `env -u ...`) and checks
# that it printed one non-empty line and exited 1.
start() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
        "$@" timeout 20 "$program" 2>"$work/stderr" >/dev/null || status=$?
    [ "$status" -ne 124 ] || fail "the program still ran 20 s after failing to start"
    [ "$status" -eq 1 ] || fail "exit status is $status, expected 1"
    lines=$(wc -l <"$work/stderr")
    [ "$lines" -eq 1 ] || fail "stderr has $lines lines, expected one"
    [ -n "$(tr -d '[:space:]' <"$work/stderr")" ] || fail "stderr's line is empty"
    line=$(cat "$work/stderr")
}

what="no display set"
start
[ "$line" = "tamrel: cannot open a display (DISPLAY=not set); start it in a graphical session" ] ||
    fail "not the advice for a session without a display"

what="unreachable X server"
start DISPLAY=":$display" QT_QPA_PLATFORM=xcb
case $line in
*'"xcb"'*":$display"*) ;;
*) fail "the line does not name the platform xcb and the display :$display" ;;
esac

what="wayland without a compositor"
start DISPLAY=":$display" WAYLAND_DISPLAY=wayland-none QT_QPA_PLATFORM=wayland
case $line in
*"cannot open a display"*) fail "the line blames the display, not the platform" ;;
*'display platform "wayland": '?*) ;;
*) fail "the line does not name the platform wayland and a reason" ;;
esac

echo "PASS: each failed start printed one line saying why and exited 1"
