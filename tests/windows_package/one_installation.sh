#!/bin/sh
# One installation, whichever way it came, in a fresh wine prefix: the first of a per-user
# setup, a per-machine setup and the MSI is installed, then each of the other two is refused
# (the setup with exit code 4, the MSI's launch condition with 1603) and changes nothing: one
# "Apps & features" entry, one shortcut; not silent, the per-machine setup says which
# installation is there and how to remove it; then the first is uninstalled and nothing is
# left.
# Run on an X server of its own (scripts/with-xvfb):
#   one_installation.sh <wine-run> <setup.exe> <tamrel.msi> <installer_driver.exe> <version> \
#       <user|all|msi: the first> <installed file>...
# The MSI installs no uninstaller: the setup's files are the MSI's and uninstall.exe.
set -eu
wine_run=$1 setup=$2 msi=$3 driver=$4 version=$5 first=$6
shift 6
. "$(dirname "$0")/fresh_wine_prefix.sh"

# The exit code of a refusal as the shell sees it: of msiexec's 1603, its low byte.
refused_code() {
  case $1 in
    user | all) echo 4 ;;
    msi) echo $((1603 % 256)) ;;
  esac
}
# The way of installing named, silently; its exit code.
install() {
  code=0
  case $1 in
    user) "$wine_run" "$driver" as-user "Z:$setup" /S || code=$? ;;
    all) "$wine_run" "$setup" /S || code=$? ;;
    msi) "$wine_run" msiexec /i "Z:$msi" /qn || code=$? ;;
  esac
  wait_for_wine
  return "$code"
}
check_first() {
  case $first in
    user) "$wine_run" "$driver" setup-installed user default-user "$version" "$@" ;;
    all) "$wine_run" "$driver" setup-installed all default-all "$version" "$@" ;;
    msi) "$wine_run" "$driver" msi-installed default-all "$version" \
      $(printf '%s\n' "$@" | grep -vx uninstall.exe) ;;
  esac
}

install "$first" || { echo "one_installation: the first install, $first, failed"; exit 1; }
check_first "$@"
for other in user all msi; do
  [ "$other" != "$first" ] || continue
  code=0
  install "$other" || code=$?
  if [ "$code" -ne "$(refused_code "$other")" ]; then
    echo "one_installation: $other over $first ended with exit code $code," \
      "not $(refused_code "$other")"
    exit 1
  fi
  check_first "$@"
  echo "one_installation: $other over $first refused ($code)"
done

case $first in
  user) "$wine_run" "$driver" refused "Z:$setup" 4 'для этого пользователя' 'default-user' \
    'default-user\uninstall.exe' ;;
  msi) "$wine_run" "$driver" refused "Z:$setup" 4 'из пакета MSI' 'msiexec /x {' ;;
esac
wait_for_wine
check_first "$@"

case $first in
  user) "$wine_run" "$driver" as-user 'default-user\uninstall.exe' /S ;;
  all) "$wine_run" 'C:\Program Files\Tamrel\uninstall.exe' /S ;;
  msi) "$wine_run" msiexec /x "Z:$msi" /qn ;;
esac
wait_for_wine
"$wine_run" "$driver" uninstalled default-user default-all
echo "one_installation: $first alone, uninstalled, nothing left"
