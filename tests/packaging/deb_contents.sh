#!/bin/sh
# Unpacks the Debian package in OUT as dpkg would install it and checks that the desktop
# finds the program, its entry, icons and metainfo there, that its documentation is where
# Debian puts it and tells one release history, and that the control fields say what apt
# needs to install it.
# Usage: deb_contents.sh OUT DATADIR VERSION CONTROL
set -eu

out=$1
prefix=usr
datadir=$2
version=$3
maintainer=$(sed -n 's/^Maintainer: //p' "$4")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/checks.sh"

set -- "$out"/tamrel_*.deb
deb=$1
[ -f "$out/tamrel-dbgsym_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "no tamrel-dbgsym package with the program's debugging symbols"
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

metainfo=$share/metainfo/org.tamrel.tamrel.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo in /$prefix/$datadir/metainfo"
# Also finds the desktop entry that the metainfo names as its launchable.
appstreamcli validate-tree --no-net "$usr" >"$work/tree.log" 2>&1 || {
    cat "$work/tree.log" >&2
    fail "appstreamcli validate-tree rejects the installed files"
}

# The help file the program is built with is the user guide, with the picture it shows.
help_file=/$prefix/$datadir/tamrel/tamrel.html
grep -qaF "$help_file" "$usr/bin/$exec_name" ||
    fail "the program was not built to look for its help file at $help_file"
[ -f "$root$help_file" ] || fail "no user guide at $help_file"
for picture in $(sed -n 's/.*<img src="\([^"]*\)".*/\1/p' "$root$help_file"); do
    [ -f "$share/tamrel/$picture" ] || fail "the guide shows $picture, which is not installed"
done

doc=$share/doc/tamrel
[ -f "$doc/copyright" ] || fail "no copyright file in /$prefix/$datadir/doc/tamrel"
# The changelog's newest entry, the package and the metainfo's newest release agree.
if [ -f "$doc/changelog.gz" ]; then
    zcat "$doc/changelog.gz" >"$work/changelog"
    entry=$(sed -n '1s/^tamrel (\([^)]*\)).*/\1/p' "$work/changelog")
    stamp=$(sed -n 's/^ -- .*>  //p' "$work/changelog" | head -n 1)
    [ "$entry" = "$version" ] || fail "the changelog's newest entry is '$entry', not $version"
    release=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -n 1)
    expected="<release version=\"$version\" date=\"$(date -u -d "$stamp" +%F)\""
    [ "$release" = "$expected" ] ||
        fail "the metainfo's newest release is '$release', the changelog's '$expected'"
else
    fail "no changelog.gz in /$prefix/$datadir/doc/tamrel"
fi

# man finds both pages in the package's manual folder, each in its language.
manual=$share/man
name_line() { MANPATH=$manual MANWIDTH=80 LC_ALL=C.UTF-8 man "$@" tamrel 2>&1 | sed -n 4p; }
case $(name_line) in *"tamrel - Kal-Kalif"*) ;; *) fail "man tamrel shows: $(name_line)" ;; esac
case $(name_line -L ru) in *"tamrel - расчет"*) ;; *) fail "man -L ru tamrel shows: $(name_line -L ru)" ;; esac

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tamrel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', expected $version"
[ "$(field Maintainer)" = "$maintainer" ] ||
    fail "Maintainer is '$(field Maintainer)', expected '$maintainer'"
[ -n "$(field Description)" ] || fail "no Description"
# An English text writes the range with the full stop and the en dash.
field Description | grep -qF '0.3–1.5' || fail "Description does not give the range as 0.3–1.5"
long=$(field Description | awk 'length($0) > 80' | head -n 1)
[ -z "$long" ] || fail "Description has a line over 80 columns: $long"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation2 \
    fonts-dejavu-core; do
    echo "$depends" | grep -q "\\b$package\\b" || fail "Depends lacks $package: $depends"
done
recommends=$(field Recommends)
# Not needed to compute the index: the error sound, F1's opener of the guide (xdg-open) and
# the fields' context menus in Russian (Qt's translations).
for package in libcanberra0 sound-theme-freedesktop xdg-utils qt6-translations-l10n; do
    echo "$recommends" | grep -q "\\b$package\\b" || fail "Recommends lacks $package: $recommends"
done

pass_unless_failed "$(basename "$deb") holds the program, entry, icons, metainfo and documentation; Depends: $depends"
