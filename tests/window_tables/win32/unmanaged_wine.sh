#!/bin/sh
# unmanaged_wine.sh WINE_RUN PROGRAM [ARGS...]: runs a Windows program through WINE_RUN
# with wine placing its windows itself. Xvfb has no window manager, and a managed window
# makes wine wait two seconds for one at every window it hides.
set -eu
wine_run=$1
shift
"$wine_run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null
exec "$wine_run" "$@"
