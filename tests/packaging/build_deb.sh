#!/bin/sh
# Builds the Debian package into OUT (emptied first) for the package checks that follow.
# Usage: build_deb.sh CPACK CPACK_CONFIG OUT
set -eu

cpack=$1
config=$2
out=$3

rm -rf "$out"
mkdir -p "$out"
"$cpack" --config "$config" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    echo "FAIL: cpack did not build the package" >&2
    exit 1
}
set -- "$out"/tamrel_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one tamrel_*.deb, got: $*" >&2; exit 1; }
echo "PASS: built $(basename "$1")"
