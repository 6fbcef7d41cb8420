#!/bin/sh
# Runs the program with no display at all: --help and --version answer on standard output
# and exit 0 (1, with one line on standard error, when that cannot be written), an unknown
# option gets one line on standard error and exit 2. Qt's own options
# reach Qt: a -platform that does not exist is what Qt then reports.
# Usage: command_line.sh PROGRAM VERSION
set -eu

program=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/checks.sh"

# Runs the program with the given arguments; sets status, leaves out and err in $work.
run() {
    status=0
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version exited $status"
[ "$(cat "$work/out")" = "tamrel $version" ] || fail "--version printed '$(cat "$work/out")'"
[ ! -s "$work/err" ] || fail "--version wrote to stderr: $(cat "$work/err")"

run --help
[ "$status" -eq 0 ] || fail "--help exited $status"
grep -q '^Использование: tamrel' "$work/out" || fail "--help printed no Russian usage"
grep -q '^Usage: tamrel' "$work/out" || fail "--help printed no English usage"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"

# An answer that cannot be written is a failure, said in one line.
for option in --help --version; do
    status=0
    timeout 20 "$program" "$option" >/dev/full 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$option into a full device exited $status, expected 1"
    [ "$(cat "$work/err")" = "tamrel: cannot write to standard output" ] ||
        fail "$option into a full device wrote: $(cat "$work/err")"
done

run --no-such-option
[ "$status" -eq 2 ] || fail "an unknown option exited $status, expected 2"
[ ! -s "$work/out" ] || fail "an unknown option wrote to stdout: $(cat "$work/out")"
[ "$(cat "$work/err")" = "tamrel: unknown option '--no-such-option'; try 'tamrel --help'" ] ||
    fail "an unknown option wrote: $(cat "$work/err")"

# Qt names the platform it was asked for (it needs some display named to say why).
status=0
DISPLAY=:987 timeout 20 "$program" -platform no-such-platform >"$work/out" 2>"$work/err" ||
    status=$?
[ "$status" -eq 1 ] || fail "-platform no-such-platform exited $status, expected 1"
grep -q '"no-such-platform"' "$work/err" ||
    fail "-platform did not reach Qt: $(cat "$work/err")"

pass_unless_failed "--help, --version and an unknown option answer without a display," \
    "a failed write fails; -platform reaches Qt"
