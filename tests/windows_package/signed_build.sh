#!/bin/sh
# The second build signed with a throwaway certificate made here (its key encrypted, the
# password in a file): the program, the setup, the MSI, and the uninstaller the setup writes,
# each with a signature that osslsigncode verifies against that certificate. Run on an X
# server of its own (scripts/with-xvfb), after builds_are_identical.sh has compared the tree
# unsigned:
#   signed_build.sh <wine-run> <second build> <version>
set -eu
wine_run=$1 build=$2 version=$3
. "$(dirname "$0")/fresh_wine_prefix.sh"

printf 'throwaway password\n' > "$work/password"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Tamrel test signing" \
  -keyout "$work/key.pem" -out "$work/certificate.pem" -passout "file:$work/password" 2>/dev/null
cmake "$build" -DTAMREL_SIGN_CERTIFICATE="$work/certificate.pem" -DTAMREL_SIGN_KEY="$work/key.pem" \
  -DTAMREL_SIGN_KEY_PASSWORD_FILE="$work/password" >/dev/null
cmake --build "$build" --target tamrel installer tamrel_msi

failures=0
verify() {
  if osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" > "$work/verify.log" 2>&1 &&
    grep -q '^Number of verified signatures: 1$' "$work/verify.log"; then
    echo "signed: $(basename "$1")"
  else
    echo "signed_build: no verified signature on $1:"
    cat "$work/verify.log"
    failures=$((failures + 1))
  fi
}
setup=$build/tamrel-$version-setup.exe
verify "$build/app/tamrel.exe"
verify "$setup"
verify "$build/tamrel-$version.msi"

"$wine_run" "$setup" /S
wait_for_wine
verify "$WINEPREFIX/drive_c/Program Files/Tamrel/uninstall.exe"
verify "$WINEPREFIX/drive_c/Program Files/Tamrel/tamrel.exe"
[ "$failures" -eq 0 ]
