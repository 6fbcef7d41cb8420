#!/bin/sh
# Signs a Windows program, setup or MSI (Authenticode, SHA-256) into <signed file>, or in
# place when both are the same. Whatever fails, no half-signed or earlier file is left where
# the signed one belongs. The signing time is the build's date, so that signing keeps a build
# reproducible; a timestamp server, when one is named, adds its countersignature.
#   sign.sh <osslsigncode> <certificate> <key> <date, seconds since 1970> <description> \
#       [--password-file=<file>] [--timestamp=<URL>] <file> <signed file>
set -eu
osslsigncode=$1 certificate=$2 key=$3 date=$4 description=$5
shift 5
password_file="" timestamp_url=""
while [ $# -gt 2 ]; do
  case $1 in
    --password-file=*) password_file=${1#*=} ;;
    --timestamp=*) timestamp_url=${1#*=} ;;
    *) echo "sign.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
file=$1 signed=$2
partial="$signed.partial"
rm -f "$partial"
[ "$file" = "$signed" ] || rm -f "$signed"
set -- sign -certs "$certificate" -key "$key" -h sha256 -n "$description" -time "$date"
[ -z "$password_file" ] || set -- "$@" -readpass "$password_file"
[ -z "$timestamp_url" ] || set -- "$@" -ts "$timestamp_url"
if ! "$osslsigncode" "$@" -in "$file" -out "$partial" >/dev/null; then
  rm -f "$partial"
  [ "$file" = "$signed" ] && rm -f "$signed"
  echo "sign.sh: could not sign $file" >&2
  exit 1
fi
mv "$partial" "$signed"
