#!/bin/sh
# unmanaged_wine.sh WINE_RUN PROGRAM [ARGS...]: runs a Windows program through WINE_RUN
# with wine placing its windows itself (Xvfb has no window manager, and a managed window
# makes wine wait two seconds for one at every window it hides), and with the screen at
# TAMREL_WINE_DPI dots per inch (96 unless set), and with the registry file TAMREL_WINE_REG
# imported where one is named (a colour scheme).
set -eu
wine_run=$1
shift
"$wine_run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null
"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "${TAMREL_WINE_DPI:-96}" /f > /dev/null
if [ -n "${TAMREL_WINE_REG-}" ]; then
    "$wine_run" reg import "Z:$TAMREL_WINE_REG" > /dev/null
fi
exec "$wine_run" "$@"
