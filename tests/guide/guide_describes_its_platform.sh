#!/bin/sh
# The user guide installed with a program describes that program: what its platform's part
# must say, and nothing of the other platform's.
#   guide_describes_its_platform.sh <tamrel.html> <linux|windows|web>
set -eu
guide=$1 platform=$2
failures=0
# <platform>|<must|never>|<text>
while IFS='|' read -r for_platform rule text; do
  [ "$for_platform" = "$platform" ] || continue
  if grep -qF -- "$text" "$guide"; then found=yes; else found=no; fi
  case $rule/$found in
    must/no) echo "$guide: says nothing of \"$text\""; failures=$((failures + 1)) ;;
    never/yes) echo "$guide: speaks of \"$text\""; failures=$((failures + 1)) ;;
  esac
done <<'TABLE'
linux|must|man tamrel
linux|must|Orca
linux|must|apt install
linux|must|/usr/share/tamrel
linux|never|«Пуск»
linux|never|NVDA
linux|never|msiexec
linux|never|setup.exe
linux|never|Program Files
linux|never|window-win32.png
windows|must|«Пуск»
windows|must|«Приложения и возможности»
windows|must|Экранный диктор Windows
windows|must|NVDA
windows|must|/AllUsers
windows|must|/CurrentUser
windows|must|%LOCALAPPDATA%\Programs\Tamrel
windows|must|msiexec /i
windows|must|msiexec /x
windows|must|INSTALLDIR
windows|must|window-win32.png
windows|never|"window.png"
windows|never|/usr/share
windows|never|man tamrel
windows|never|Orca
windows|never|QT_SCALE_FACTOR
windows|never|«Наука»
windows|never|--help
windows|never|apt
web|must|name="viewport"
web|must|языка браузера
web|must|Ctrl+P
web|must|Android
web|must|iPhone
web|must|цифровая клавиатура
web|never|vosta.exe
web|never|PATH
web|never|man tamrel
web|never|/usr/share
web|never|Tamrel.hlp
web|never|«Пуск»
TABLE
for marker in '<!-- linux -->' '<!-- windows -->' '<!-- web -->' '<!-- end -->'; do
  if grep -qF -- "$marker" "$guide"; then
    echo "$guide: the marker $marker was left in"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "the $platform guide"
