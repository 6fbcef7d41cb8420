#!/bin/sh
# The program as shipped, without its symbols, stays under 1 MiB (1048576 bytes): a copy is
# stripped, so that a build with symbols is judged by what it would ship.
#   stripped_program_is_under_a_mebibyte.sh <strip> <tamrel.exe>
set -eu
strip=$1 program=$2
limit=1048576

copy=$(mktemp)
trap 'rm -f "$copy"' EXIT
"$strip" -o "$copy" "$program"
size=$(wc -c < "$copy")
[ "$size" -gt 0 ] || { echo "nothing read from $program"; exit 1; }
if [ "$size" -ge "$limit" ]; then
  echo "$program is $size bytes stripped: not under $limit"
  exit 1
fi
echo "$program is $size bytes stripped (limit: under $limit)"
