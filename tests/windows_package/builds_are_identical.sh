#!/bin/sh
# The program, the setup and the MSI of two builds of the same sources are the same bytes.
#   builds_are_identical.sh <first build> <second build> <file>...
set -eu
first=$1 second=$2
shift 2
different=0
for file in "$@"; do
  if cmp "$first/$file" "$second/$file"; then
    echo "same: $file ($(wc -c < "$first/$file") bytes)"
  else
    different=1
  fi
done
exit $different
