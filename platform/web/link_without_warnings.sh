#!/bin/sh
# Runs the page's link and fails it on any warning the link prints (emcc's, or Asyncify's over
# a pattern that no longer names a call), which a successful link would otherwise hide.
output=$(mktemp)
"$@" >"$output" 2>&1
status=$?
cat "$output" >&2
if [ "$status" -eq 0 ] && grep -qi "warning" "$output"; then
    echo "The link printed a warning: it fails the build." >&2
    status=1
fi
rm -f "$output"
exit "$status"
