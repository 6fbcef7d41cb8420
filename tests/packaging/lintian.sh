#!/bin/sh
# Runs lintian at its strictest on the .changes in OUT, and so on every package it lists
# (the source package and the binary ones):
# every tag, down to the pedantic ones, either is fixed or has a commented override in the
# package.
# Usage: lintian.sh OUT
set -eu

set -- "$1"/tamrel_*.changes
changes=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

status=0
lintian --pedantic -I -E --fail-on error,warning,info,pedantic "$changes" >"$log" 2>&1 || status=$?
# Lintian reminds root that it runs as root; that is no finding about the package.
tags=$(grep -v '^running with root privileges' "$log" || true)
if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
    echo "$tags" >&2
    echo "FAIL: lintian exited $status on $(basename "$changes")" >&2
    exit 1
fi
echo "PASS: lintian --pedantic -I -E reports nothing on $(basename "$changes"): the source and its packages"
