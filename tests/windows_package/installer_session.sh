#!/bin/sh
# The installer end to end in a fresh wine prefix: a silent install, the installed files and
# "Apps & features" entry, the installed program used from the keyboard, a silent uninstall,
# and nothing left behind. Run under xvfb-run:
#   installer_session.sh <wine-run> <setup.exe> <tamrel.exe as built> <installer_driver.exe> \
#       <version> <installed file>...
set -eu
wine_run=$1 setup=$2 built_program=$3 driver=$4 version=$5
shift 5

work=$(mktemp -d "${TMPDIR:-/tmp}/tamrel-installer-XXXXXX")
WINEPREFIX=$work/prefix
export WINEPREFIX
# The comma locale, as the program's users have it. It must exist for real: without it
# wine cannot name files in Cyrillic, and the Start-menu shortcut is silently not made.
localedef -i ru_RU -f UTF-8 "$work/ru_RU.UTF-8"
export LOCPATH="$work" LC_ALL=ru_RU.UTF-8
# Each wine step takes seconds here; a hung one fails the test well within ctest's limit.
export TAMREL_WINE_TIMEOUT="${TAMREL_WINE_TIMEOUT:-120}"
# A setup program or uninstaller may hand over to a second process and return at once.
wait_for_wine() { timeout -k 5 120 wineserver -w; }
finish() {
  timeout -k 5 30 wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

program_folder="$WINEPREFIX/drive_c/Program Files/Tamrel"

"$wine_run" "$setup" /S
wait_for_wine
cmp "$built_program" "$program_folder/tamrel.exe"
"$wine_run" "$driver" installed "$version" "$@"
"$wine_run" "$driver" session
wait_for_wine

"$wine_run" "$program_folder/uninstall.exe" /S
wait_for_wine
"$wine_run" "$driver" uninstalled
echo "installer_session: installed, used and uninstalled"
