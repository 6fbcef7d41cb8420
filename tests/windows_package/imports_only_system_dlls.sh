#!/bin/sh
# The program is one executable: every DLL it imports must come with Windows itself, so
# that nothing of the compiler's run time (libstdc++, libgcc, winpthread) is left to ship.
#   imports_only_system_dlls.sh <objdump> <tamrel.exe>
set -eu
objdump=$1 program=$2

windows_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll
  msvcrt.dll ole32.dll oleaut32.dll shcore.dll shell32.dll shlwapi.dll user32.dll
  uxtheme.dll version.dll winmm.dll "

imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || { echo "no import table read from $program"; exit 1; }

foreign=""
for dll in $imports; do
  case " $(echo $windows_dlls) " in
    *" $dll "*) ;;
    *) foreign="$foreign $dll" ;;
  esac
done
if [ -n "$foreign" ]; then
  echo "$program imports DLLs that Windows does not have:$foreign"
  exit 1
fi
echo "imports:" $imports
