# Sourced by the installer tests: a fresh wine prefix of their own under the Russian locale,
# removed at the end with everything the test made in $work. Run on an X server of its own
# (scripts/with-xvfb).
#   . fresh_wine_prefix.sh          sets work, WINEPREFIX; defines wait_for_wine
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
