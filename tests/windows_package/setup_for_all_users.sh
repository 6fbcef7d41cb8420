#!/bin/sh
# The setup for all users in a fresh wine prefix (wine's user is an administrator): a first
# install into a folder of its own, a second that finds it and upgrades it there, a newer
# version installed that this setup refuses to replace (exit code 3, nothing written; not
# silent, with a message naming that version), a running program that a silent setup and
# uninstaller refuse to replace, and a clean uninstall.
#   setup_for_all_users.sh <wine-run> <setup.exe> <installer_driver.exe> <version> <file>...
set -eu
wine_run=$1 setup=$2 driver=$3 version=$4
shift 4
. "$(dirname "$0")/fresh_wine_prefix.sh"

folder='C:\Клиника\Tamrel'
"$wine_run" "$setup" /S "/D=$folder"
wait_for_wine
"$wine_run" "$driver" setup-installed all "$folder" "$version" "$@"

"$wine_run" "$setup" /S
wait_for_wine
"$wine_run" "$driver" setup-installed all "$folder" "$version" "$@"
if [ -e "$WINEPREFIX/drive_c/Program Files/Tamrel" ]; then
  echo "setup_for_all_users: the second install did not go where the first one is"
  exit 1
fi

entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamrel'
program="$WINEPREFIX/drive_c/Клиника/Tamrel/tamrel.exe"
"$wine_run" reg add "$entry" /v DisplayVersion /d 99.0 /f /reg:64 > /dev/null
written=$(stat -c %Y "$program")
sleep 1
code=0
"$wine_run" "$setup" /S || code=$?
wait_for_wine
if [ "$code" -ne 3 ] || [ "$(stat -c %Y "$program")" != "$written" ]; then
  echo "setup_for_all_users: over version 99.0, setup $version ended with $code, not 3, or wrote"
  exit 1
fi
"$wine_run" "$driver" refused "Z:$setup" 3 'Уже установлена более новая версия' '(99.0)'
wait_for_wine
"$wine_run" "$driver" setup-installed all "$folder" 99.0 "$@"
"$wine_run" reg add "$entry" /v DisplayVersion /d "$version" /f /reg:64 > /dev/null

"$wine_run" "$driver" blocked "$folder" "Z:$setup"
wait_for_wine

"$wine_run" "$WINEPREFIX/drive_c/Клиника/Tamrel/uninstall.exe" /S
wait_for_wine
"$wine_run" "$driver" uninstalled "$folder" default-all
echo "setup_for_all_users: installed, upgraded in place, refused a downgrade and while" \
  "running, uninstalled"
