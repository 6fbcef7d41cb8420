#!/bin/sh
# Runs the program for a while with fresh folders for HOME and TMPDIR: it writes nothing of its
# own. With XDG_RUNTIME_DIR unset, Qt makes the one folder the manual pages name,
# TMPDIR/runtime-USER (empty, the user's alone); with it set, nothing at all appears.
# Usage: runtime_folder.sh PROGRAM MANUAL_PAGE...
set -eu

program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/checks.sh"

# Runs the program for 3 s in fresh folders, with XDG_RUNTIME_DIR unset unless given as an
# argument; what it left is listed in $work/left.
run() {
    rm -rf "$work/home" "$work/tmp" "$work/runtime"
    mkdir "$work/home" "$work/tmp"
    mkdir -m 700 "$work/runtime"
    status=0
    env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
        HOME="$work/home" TMPDIR="$work/tmp" "$@" timeout 3 "$program" >/dev/null 2>&1 ||
        status=$?
    [ "$status" -eq 124 ] || fail "the program stopped by itself with status $status"
    (cd "$work" && find home tmp runtime -mindepth 1 -printf '%p %m\n') >"$work/left"
}

run XDG_RUNTIME_DIR="$work/runtime"
[ ! -s "$work/left" ] || fail "with a runtime folder the program left: $(cat "$work/left")"

run
expected="tmp/runtime-$(id -un) 700"
[ "$(cat "$work/left")" = "$expected" ] ||
    fail "without a runtime folder the program left '$(cat "$work/left")', not '$expected'"

for page; do
    grep -q 'runtime\\-USER' "$page" || fail "$page does not name the folder runtime-USER"
done

pass_unless_failed "the program writes nothing; Qt's runtime-USER is the one folder it makes"
