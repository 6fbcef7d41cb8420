#!/bin/sh
# A build given no certificate signs nothing.
#   unsigned_build.sh <file>...
set -eu
work=$(mktemp -d "${TMPDIR:-/tmp}/tamrel-unsigned-XXXXXX")
trap 'rm -rf "$work"' EXIT
signed=0
for file in "$@"; do
  if osslsigncode extract-signature -in "$file" -out "$work/signature" >/dev/null 2>&1; then
    echo "unsigned_build: $file carries a signature"
    signed=1
  fi
  rm -f "$work/signature"
done
exit $signed
