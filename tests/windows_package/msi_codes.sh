#!/bin/sh
# The codes Windows Installer tells packages apart by: built twice from the same files an MSI
# is the same bytes, package code and all; one file changed, the same version gets another
# package code and keeps its product code; a higher version gets another product code; every
# one keeps the UpgradeCode.
#   msi_codes.sh <cmake> <build_msi.cmake> <msi settings> <version> <higher version>
set -eu
cmake=$1 build_msi=$2 settings=$3 version=$4 higher=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/tamrel-msi-codes-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The same files but the licence, which gains a line.
cat > "$work/changed.cmake" <<END
include($settings)
list(TRANSFORM SOURCES REPLACE ".*/LICENSE.txt\\\$" "$work/LICENSE.txt")
END
licence=$(sed -n 's/^set(SOURCES "\(.*\)")$/\1/p' "$settings" | tr ';' '\n' | grep '/LICENSE.txt$')
{ cat "$licence"; echo; } > "$work/LICENSE.txt"

build() { "$cmake" -DSETTINGS="$1" -DVERSION="$2" -DOUTPUT="$work/$3.msi" -P "$build_msi"; }
build "$settings" "$version" first
build "$settings" "$version" again
build "$work/changed.cmake" "$version" changed
build "$settings" "$higher" higher

package_code() { msiinfo suminfo "$work/$1.msi" | sed -n 's/^Revision number (UUID): //p'; }
property() {
  msiinfo export "$work/$1.msi" Property | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}
failures=0
expect() {
  if [ "$2" "$1" "$3" ]; then
    echo "$4: $2 $1 $3"
  else
    echo "msi_codes: $4: expected $2 $1 $3"
    failures=$((failures + 1))
  fi
}
cmp "$work/first.msi" "$work/again.msi" || failures=$((failures + 1))
expect = "$(package_code first)" "$(package_code again)" "package code, built again"
expect != "$(package_code first)" "$(package_code changed)" "package code, one file changed"
expect = "$(property first ProductCode)" "$(property changed ProductCode)" \
  "product code, one file changed"
expect != "$(package_code first)" "$(package_code higher)" "package code, version $higher"
expect != "$(property first ProductCode)" "$(property higher ProductCode)" \
  "product code, version $higher"
for other in changed higher; do
  expect = "$(property first UpgradeCode)" "$(property $other UpgradeCode)" "UpgradeCode, $other"
done
[ -n "$(package_code first)" ] && [ -n "$(property first ProductCode)" ] ||
  { echo "msi_codes: no codes read"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
