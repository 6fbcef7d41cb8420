#!/bin/sh
# Signing as a build does it, on the second build, with throwaway certificates made here (the
# key encrypted, its password in a file): signed, every shipped file verifies against the
# certificate, the program inside the MSI and the uninstaller the setup writes too; a wrong
# password fails the build and leaves no signed file behind; the right one again signs all;
# a renewed certificate and key at the same paths sign everything anew. The signed MSI's
# package code is not the unsigned one's. Run on an X server of
# its own (scripts/with-xvfb), after builds_are_identical.sh has compared the tree unsigned:
#   signed_build.sh <wine-run> <second build> <version>
set -eu
wine_run=$1 build=$2 version=$3
. "$(dirname "$0")/fresh_wine_prefix.sh"

certificate=$work/certificate.pem key=$work/key.pem password=$work/password
program=$build/app/tamrel.exe setup=$build/tamrel-$version-setup.exe msi=$build/tamrel-$version.msi
installed="$WINEPREFIX/drive_c/Program Files/Tamrel"
make_certificate() {
  openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Tamrel test signing $1" \
    -keyout "$key" -out "$certificate" -passout "file:$password" 2>/dev/null
}
build() { cmake --build "$build" > "$work/build.log" 2>&1; }
fail() {
  echo "signed_build: $*"
  exit 1
}

failures=0
verify() {
  if osslsigncode verify -CAfile "$certificate" -in "$1" > "$work/verify.log" 2>&1 &&
    grep -q '^Number of verified signatures: 1$' "$work/verify.log"; then
    echo "signed: $1"
  else
    echo "signed_build: no verified signature on $1:"
    cat "$work/verify.log"
    failures=$((failures + 1))
  fi
}
# The program as the MSI holds it.
program_in_msi() {
  rm -rf "$work/extracted"
  mkdir "$work/extracted"
  msiextract -C "$work/extracted" "$msi" > /dev/null
  find "$work/extracted" -name tamrel.exe
}
install_setup() {
  "$wine_run" "$setup" /S
  wait_for_wine
}
# Each file's signature, one hash a line.
signatures() {
  for file in "$program" "$setup" "$msi" "$(program_in_msi)" "$installed/uninstall.exe"; do
    osslsigncode extract-signature -in "$file" -out "$work/signature" > /dev/null 2>&1 ||
      echo "signed_build: no signature on $file" >&2
    sha256sum < "$work/signature"
    rm -f "$work/signature"
  done
}
verify_all() {
  for file in "$program" "$setup" "$msi" "$(program_in_msi)" "$installed/uninstall.exe" \
    "$installed/tamrel.exe"; do
    verify "$file"
  done
}

package_code() { msiinfo suminfo "$msi" | sed -n 's/^Revision number (UUID): //p'; }
unsigned_package=$(package_code)

printf 'throwaway password\n' > "$password"
make_certificate 1
cmake "$build" -DTAMREL_SIGN_CERTIFICATE="$certificate" -DTAMREL_SIGN_KEY="$key" \
  -DTAMREL_SIGN_KEY_PASSWORD_FILE="$password" > /dev/null
build || { cat "$work/build.log"; fail "the signed build failed"; }
install_setup
verify_all
# It holds another program than the unsigned one: Windows Installer must not take it for that.
if [ "$(package_code)" = "$unsigned_package" ]; then
  echo "signed_build: the signed MSI has the unsigned one's package code $unsigned_package"
  failures=$((failures + 1))
fi

printf 'wrong password\n' > "$password"
if build; then
  fail "a build with a wrong key password succeeded"
fi
for file in "$program" "$setup" "$msi"; do
  [ ! -e "$file" ] || fail "after a failed signing, $file is still there"
done
echo "a wrong password: the build fails, no signed file is left"

printf 'throwaway password\n' > "$password"
build || { cat "$work/build.log"; fail "the build with the right password again failed"; }
verify_all
signatures > "$work/first-signatures"

make_certificate 2
build || { cat "$work/build.log"; fail "the build with the renewed certificate failed"; }
install_setup
verify_all
signatures > "$work/renewed-signatures"
if paste -d' ' "$work/first-signatures" "$work/renewed-signatures" |
  awk '$1 == $3 { same = 1 } END { exit !same }'; then
  echo "signed_build: a signature did not change with the certificate:"
  paste "$work/first-signatures" "$work/renewed-signatures"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
echo "signed, refused with a wrong password, signed again, renewed: every file verifies"
