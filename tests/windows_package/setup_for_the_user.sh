#!/bin/sh
# The setup without administrator rights in a fresh wine prefix: the driver starts it with
# the Administrators group for denying only, as Windows starts a standard user's programs.
# /AllUsers is refused; a plain install goes to the user's own programs folder, Start menu
# and "Apps & features"; a second install, even one given another folder, upgrades it in
# place, and so does an administrator's /CurrentUser; the user's uninstall leaves nothing.
#   setup_for_the_user.sh <wine-run> <setup.exe> <installer_driver.exe> <version> <file>...
set -eu
wine_run=$1 setup=$2 driver=$3 version=$4
shift 4
. "$(dirname "$0")/fresh_wine_prefix.sh"

if "$wine_run" "$driver" as-user "Z:$setup" /S /AllUsers; then
  echo "setup_for_the_user: /AllUsers without administrator rights did not fail"
  exit 1
fi
wait_for_wine
"$wine_run" "$driver" uninstalled default-user default-all

"$wine_run" "$driver" as-user "Z:$setup" /S
wait_for_wine
"$wine_run" "$driver" setup-installed user default-user "$version" "$@"

"$wine_run" "$driver" as-user "Z:$setup" /S '/D=C:\Клиника\Tamrel'
wait_for_wine
"$wine_run" "$driver" setup-installed user default-user "$version" "$@"
"$wine_run" "$setup" /S /CurrentUser
wait_for_wine
"$wine_run" "$driver" setup-installed user default-user "$version" "$@"
if [ -e "$WINEPREFIX/drive_c/Клиника" ]; then
  echo "setup_for_the_user: a second install did not go where the first one is"
  exit 1
fi

# By its Windows path, as "Apps & features" starts it: the uninstaller knows its installation
# by the folder the user's entry names.
"$wine_run" "$driver" as-user 'default-user\uninstall.exe' /S
wait_for_wine
"$wine_run" "$driver" uninstalled default-user default-all
echo "setup_for_the_user: installed for the user alone, upgraded in place, uninstalled"
