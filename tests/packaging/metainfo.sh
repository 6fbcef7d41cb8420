#!/bin/sh
# Validates the metainfo with appstreamcli at its strictest. Only these remarks are allowed:
# - summary-first-word-not-capitalized, description-first-word-not-capitalized: the check
#   knows capitals only in Latin script and reports Russian texts that begin with one;
# - unknown-tag developer: <developer> came with AppStream 1.0, after Debian 12's 0.16
#   (the file also has <developer_name> for it).
# Usage: metainfo.sh METAINFO
set -eu

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
appstreamcli validate --pedantic --no-net --no-color "$1" >"$log" 2>&1 || status=$?
remarks=$(grep -E '^[EWIP]: ' "$log" |
    grep -vE '^I: [^ ]+ (summary-first-word-not-capitalized|description-first-word-not-capitalized)$' |
    grep -vE '^I: [^ ]+ unknown-tag developer$' || true)
if [ "$status" -ne 0 ] || [ -n "$remarks" ]; then
    cat "$log" >&2
    echo "FAIL: appstreamcli validate --pedantic exited $status or made other remarks" >&2
    exit 1
fi
echo "PASS: appstreamcli validate --pedantic makes only the expected remarks"
