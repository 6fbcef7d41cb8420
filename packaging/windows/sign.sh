#!/bin/sh
# Signs a Windows program, setup or MSI in place (Authenticode, SHA-256). The signing time is
# the build's date, so that signing keeps a build reproducible; a timestamp server, when one
# is named, adds its countersignature.
#   sign.sh <osslsigncode> <certificate> <key> <password file or ""> <timestamp URL or ""> \
#       <date, seconds since 1970> <description> <file>
set -eu
osslsigncode=$1 certificate=$2 key=$3 password_file=$4 timestamp_url=$5 date=$6 description=$7
file=$8
signed="$file.signed"
rm -f "$signed"
set -- sign -certs "$certificate" -key "$key" -h sha256 -n "$description" -time "$date"
[ -z "$password_file" ] || set -- "$@" -readpass "$password_file"
[ -z "$timestamp_url" ] || set -- "$@" -ts "$timestamp_url"
if ! "$osslsigncode" "$@" -in "$file" -out "$signed" >/dev/null; then
  rm -f "$signed"
  echo "sign.sh: could not sign $file" >&2
  exit 1
fi
mv "$signed" "$file"
