#!/bin/sh
# The setup end to end in a fresh wine prefix: a silent install for all users into Program
# Files, the installed files and "Apps & features" entry, the installed program used from the
# keyboard, a silent uninstall, and nothing left behind. Run on an X server of its own
# (scripts/with-xvfb):
#   installer_session.sh <wine-run> <setup.exe> <tamrel.exe as built> <installer_driver.exe> \
#       <version> <installed file>...
set -eu
wine_run=$1 setup=$2 built_program=$3 driver=$4 version=$5
shift 5
. "$(dirname "$0")/fresh_wine_prefix.sh"

program_folder="$WINEPREFIX/drive_c/Program Files/Tamrel"

"$wine_run" "$setup" /S
wait_for_wine
cmp "$built_program" "$program_folder/tamrel.exe"
"$wine_run" "$driver" setup-installed all default-all "$version" "$@"
"$wine_run" "$driver" session default-all
wait_for_wine

"$wine_run" "$program_folder/uninstall.exe" /S
wait_for_wine
"$wine_run" "$driver" uninstalled default-all
echo "installer_session: installed, used and uninstalled"
