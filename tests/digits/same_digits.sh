#!/bin/sh
# Runs the digits program natively and as WebAssembly on the same seed; their outputs must be
# the same bytes.
#   same_digits.sh <cases> <seed> <native program> <command of the WebAssembly one>...
set -eu
cases=$1 seed=$2 native=$3
shift 3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$native" "$cases" "$seed" > "$folder/native"
"$@" "$cases" "$seed" > "$folder/webassembly"
cmp "$folder/native" "$folder/webassembly"
echo "same_digits: $cases cases (seed $seed), $(wc -c < "$folder/native") bytes, the same"
