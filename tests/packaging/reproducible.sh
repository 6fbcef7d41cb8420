#!/bin/sh
# Builds the packages a second time, in AGAIN: another folder, another time (the copied
# files are younger too), a group-writable umask, a time zone fourteen hours from UTC, and
# no tests. Every .deb must be the same bytes as the one in OUT.
# Usage: reproducible.sh BUILD_DEB OUT AGAIN
set -eu

build_deb=$1
out=$2
again=$3
. "$(dirname "$0")/../support/checks.sh"

(umask 002 && TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    "$build_deb" "$again/elsewhere" -b) >/dev/null

for deb in "$out"/*.deb; do
    name=$(basename "$deb")
    other=$again/elsewhere/$name
    if [ ! -f "$other" ]; then
        fail "the second build made no $name"
    elif ! cmp -s "$deb" "$other"; then
        # Name the members that differ.
        mkdir -p "$again/$name.1" "$again/$name.2"
        dpkg-deb -R "$deb" "$again/$name.1"
        dpkg-deb -R "$other" "$again/$name.2"
        fail "$name differs: $(diff -rq "$again/$name.1" "$again/$name.2" | head -n 5)"
        dpkg-deb -c "$deb" >"$again/$name.list.1"
        dpkg-deb -c "$other" >"$again/$name.list.2"
        diff "$again/$name.list.1" "$again/$name.list.2" | head -n 10 >&2 || true
    fi
done
pass_unless_failed "$(cd "$out" && echo *.deb) are byte-identical when built again elsewhere"
