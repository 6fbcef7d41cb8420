#!/bin/sh
# Runs the package's autopkgtest smoke test on the package in OUT, unpacked instead of
# installed, as on a system that has only the fonts the package depends on: fontconfig is
# given just those packages' font folders.
# Usage: smoke.sh OUT SOURCE_DIR
set -eu

out=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

set -- "$out"/tamrel_*.deb
dpkg-deb -x "$1" "$work/root"

{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/[[:space:]]//g' |
        while read -r package; do
            dpkg -L "$package" 2>/dev/null | grep -E '\.(ttf|otf|pfb|pfa)$' || true
        done | xargs -r -n 1 dirname | sort -u | sed 's|.*|  <dir>&</dir>|'
    echo "  <cachedir>$work/font-cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
} >"$work/fonts.conf"
grep -q '<dir>' "$work/fonts.conf" || { echo "FAIL: the package depends on no font" >&2; exit 1; }

mkdir "$work/tmp"
(cd "$source" && AUTOPKGTEST_TMP=$work/tmp TAMREL=$work/root/usr/bin/tamrel \
    MANPATH=$work/root/usr/share/man FONTCONFIG_FILE=$work/fonts.conf debian/tests/smoke)
