#!/bin/sh
# Builds the Debian package into a temporary folder, unpacks it as dpkg would install it
# and checks that the desktop finds the program, its entry, icons and metainfo there, and
# that the control fields say what apt needs to install it.
# Usage: deb_contents.sh CPACK CPACK_CONFIG PREFIX DATADIR VERSION
set -eu

cpack=$1
config=$2
prefix=${3#/}
datadir=$4
version=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cpack" --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack did not build the package" >&2
    exit 1
}
set -- "$work"/out/tamrel_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one tamrel_*.deb, got: $*" >&2; exit 1; }
deb=$1
case $(basename "$deb") in
tamrel_"$version"_*.deb) ;;
*) fail "package file $(basename "$deb") does not carry version $version" ;;
esac

root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/$prefix
share=$usr/$datadir

# The entry names the executable and icon; both must be where the desktop looks for them.
entry=$share/applications/tamrel.desktop
[ -f "$entry" ] || { echo "FAIL: no desktop entry at ${entry#"$root"}" >&2; exit 1; }
key() { sed -n "s/^$1=//p" "$entry"; }
exec_name=$(key Exec)
icon=$(key Icon)
[ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an executable in /$prefix/bin"
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
png=$share/icons/hicolor/48x48/apps/$icon.png
if [ -f "$png" ]; then
    # PNG signature, then the IHDR chunk's width and height as 32-bit big-endian numbers.
    header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
    [ "$header" = "89504e470d0a1a0a0000000d4948445200000030""00000030" ] ||
        fail "$icon.png is not a 48x48 PNG (header $header)"
else
    fail "no 48x48 icon $icon.png"
fi

[ -f "$share/metainfo/org.tamrel.Tamrel.metainfo.xml" ] ||
    fail "no metainfo in /$prefix/$datadir/metainfo"
# Also finds the desktop entry that the metainfo names as its launchable.
appstreamcli validate-tree --no-net "$usr" >"$work/tree.log" 2>&1 || {
    cat "$work/tree.log" >&2
    fail "appstreamcli validate-tree rejects the installed files"
}

# The help file the program asks for lies in the data folder the package installs into.
help_file=/$prefix/$datadir/tamrel/Tamrel.hlp
grep -qaF "$help_file" "$usr/bin/$exec_name" ||
    fail "the program was not built to look for its help file at $help_file"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tamrel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', expected $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation2; do
    echo "$depends" | grep -q "\\b$package\\b" || fail "Depends lacks $package: $depends"
done
recommends=$(field Recommends)
for package in libcanberra0 sound-theme-freedesktop; do
    echo "$recommends" | grep -q "\\b$package\\b" || fail "Recommends lacks $package: $recommends"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$deb") holds the program, entry, icons and metainfo; Depends: $depends"
