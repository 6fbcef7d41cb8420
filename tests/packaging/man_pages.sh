#!/bin/sh
# Formats each manual page as man does, with all of groff's warnings on: any warning fails.
# Usage: man_pages.sh PAGE...
set -eu

. "$(dirname "$0")/../support/checks.sh"
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
pass_unless_failed "no warnings in $*"
