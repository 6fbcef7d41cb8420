#!/bin/sh
# Starts the program with DISPLAY naming an X server that does not exist: it must say so in
# one line and exit 1, not abort.
# Usage: no_display.sh PROGRAM
set -eu

program=$1

display=987
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- program's stderr:" >&2
    cat "$work/stderr" >&2
    exit 1
}

# Core dumps would only litter the build tree; an abort still shows as exit status 134.
ulimit -c 0
status=0
DISPLAY=":$display" timeout 20 "$program" 2>"$work/stderr" >/dev/null || status=$?

[ "$status" -ne 124 ] || fail "the program still ran 20 s after failing to reach DISPLAY=:$display"
[ "$status" -eq 1 ] || fail "exit status is $status, expected 1"
lines=$(wc -l <"$work/stderr")
[ "$lines" -eq 1 ] || fail "stderr has $lines lines, expected one"
[ -n "$(tr -d '[:space:]' <"$work/stderr")" ] || fail "stderr's line is empty"
echo "PASS: without a display it printed one line and exited 1"
