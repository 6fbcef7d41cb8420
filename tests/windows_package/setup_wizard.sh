#!/bin/sh
# The setup clicked through as a user would, in a fresh wine prefix: its pages, the finish
# page that starts the program, then the installation it made and a clean uninstall.
#   setup_wizard.sh <wine-run> <setup.exe> <installer_driver.exe> <version> <file>...
set -eu
wine_run=$1 setup=$2 driver=$3 version=$4
shift 4
. "$(dirname "$0")/fresh_wine_prefix.sh"

# The driver gives the whole walk through the pages three minutes, then waits for the program.
TAMREL_WINE_TIMEOUT=420 "$wine_run" "$driver" wizard "Z:$setup"
wait_for_wine
"$wine_run" "$driver" setup-installed all default-all "$version" "$@"
"$wine_run" "$WINEPREFIX/drive_c/Program Files/Tamrel/uninstall.exe" /S
wait_for_wine
"$wine_run" "$driver" uninstalled default-all
echo "setup_wizard: clicked through, started the program, uninstalled"
