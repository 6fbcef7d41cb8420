#!/bin/sh
# The MSI under wine's Windows Installer, silently: an install into a folder given by
# INSTALLDIR, a major upgrade to a build of a higher version from the same source that keeps
# that folder unasked, a downgrade refused, and an uninstall that leaves nothing. Run on an X
# server of its own (scripts/with-xvfb):
#   msi_lifecycle.sh <wine-run> <tamrel.msi> <installer_driver.exe> <version> <higher version> \
#       <cmake> <build_msi.cmake> <msi settings> <file>...
set -eu
wine_run=$1 msi=$2 driver=$3 version=$4 higher=$5 cmake=$6 build_msi=$7 settings=$8
shift 8
. "$(dirname "$0")/fresh_wine_prefix.sh"

newer=$work/tamrel-$higher.msi
"$cmake" -DSETTINGS="$settings" -DVERSION="$higher" -DOUTPUT="$newer" -P "$build_msi"

folder='C:\Клиника\Tamrel'
"$wine_run" msiexec /i "Z:$msi" /qn "INSTALLDIR=$folder"
wait_for_wine
"$wine_run" "$driver" msi-installed "$folder" "$version" "$@"

"$wine_run" msiexec /i "Z:$newer" /qn
wait_for_wine
"$wine_run" "$driver" msi-installed "$folder" "$higher" "$@"

if "$wine_run" msiexec /i "Z:$msi" /qn; then
  echo "msi_lifecycle: version $version was installed over $higher"
  exit 1
fi
wait_for_wine
"$wine_run" "$driver" msi-installed "$folder" "$higher" "$@"

"$wine_run" msiexec /x "Z:$newer" /qn
wait_for_wine
"$wine_run" "$driver" uninstalled "$folder" default-all
echo "msi_lifecycle: installed $version into $folder, upgraded to $higher there," \
  "refused $version, uninstalled"
