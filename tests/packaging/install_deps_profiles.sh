#!/bin/sh
# The set-up's profiles: run holds what the package needs at run time and leaves out every
# tool only the tests use; package holds every Build-Depends (so dpkg-buildpackage finds
# them); test holds the other two.
# Usage: install_deps_profiles.sh INSTALL_DEPS CONTROL
set -eu

install_deps=$1
control=$2
. "$(dirname "$0")/../support/checks.sh"

run=$("$install_deps" --print run)
package=$("$install_deps" --print package)
test=$("$install_deps" --print test)
holds() { printf '%s\n' "$1" | grep -qx "$2"; }

for tool in '.*mingw.*' '.*-linux-gnu' 'qemu.*' 'wine.*' nsis lintian debhelper xvfb \
    emscripten chromium 'libgtest.*'; do
    ! printf '%s\n' "$run" | grep -qx "$tool" || fail "run installs $(printf '%s\n' "$run" | grep -x "$tool")"
done

# The names in a control field, without versions, alternatives or build profiles.
names() {
    sed -n "/^$1:/,/^[^ ]/p" "$control" | sed "1s/^$1://; /^[^ ]/d" | tr ',' '\n' |
        sed 's/|.*//; s/([^)]*)//; s/<[^>]*>//; s/\[[^]]*\]//; s/[[:space:]]//g' |
        grep -v '^$' | grep -v '^\${' | grep -v '^debhelper-compat'
}
for p in $(names Build-Depends); do holds "$package" "$p" || fail "package lacks the Build-Depends $p"; done
for p in $(names Depends) $(names Recommends); do holds "$run" "$p" || fail "run lacks $p, which the package needs"; done
for p in $run $package; do holds "$test" "$p" || fail "test lacks $p"; done
[ "$(names Build-Depends | wc -l)" -gt 3 ] || fail "read no Build-Depends from $control"

pass_unless_failed "run: $(echo $run | wc -w) packages, none only for the tests; package has every Build-Depends; test has both"
