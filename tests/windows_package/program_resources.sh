#!/bin/sh
# What Windows reads from the program file itself: the manifest (visual styles, per-monitor
# DPI, long paths, no UTF-8 code page), the version of the build, and the icon's sizes.
#   program_resources.sh <tamrel.exe> <version>
set -eu
program=$1 version=$2
failures=0
fail() { echo "$program: $*"; failures=$((failures + 1)); }

manifest=$(wrestool -x --raw --type=24 --name=1 "$program" || true)
expect_in_manifest() {
  printf '%s\n' "$manifest" | grep -q -- "$1" || fail "the manifest lacks $2"
}
expect_in_manifest 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "common controls 6"
expect_in_manifest '<dpiAwareness[^>]*>PerMonitorV2' "per-monitor DPI awareness v2"
expect_in_manifest '<longPathAware[^>]*>true</longPathAware>' "long paths"
expect_in_manifest "<assemblyIdentity type=\"win32\" name=\"Tamrel.Tamrel\" version=\"$version.0\"" \
  "the program's version $version.0"
if printf '%s\n' "$manifest" | grep -q activeCodePage; then
  fail "the manifest asks for a code page"
fi

# The version strings, one a line: each name (behind its binary header) is followed by its
# value.
strings_of_version=$(wrestool -x --raw --type=16 "$program" |
  iconv -c -f UTF-16LE -t UTF-8 | tr '\000' '\n' | grep -v '^$' || true)
for name in FileVersion ProductVersion; do
  value=$(printf '%s\n' "$strings_of_version" | grep -A1 "$name\$" | sed -n 2p || true)
  [ "$value" = "$version" ] || fail "$name is \"$value\", not \"$version\""
done

icon=$(mktemp)
trap 'rm -f "$icon"' EXIT
wrestool -x --type=14 --name=1 "$program" > "$icon" || true
sizes=$(icotool -l "$icon" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\) --height=\1 .*/\1/p' |
  sort -n | paste -sd' ' || true)
[ "$sizes" = "16 24 32 48 256" ] || fail "the icon has the sizes \"$sizes\", not \"16 24 32 48 256\""

[ "$failures" -eq 0 ] || exit 1
echo "manifest, version $version and icon sizes $sizes"
