#!/bin/sh
# Drives the real program on the X server in DISPLAY: finds its window, checks caption, size
# and icon, types, opens the database program with Ctrl+B, calculates a severe result (whose
# error sound must be asked for and leave stderr quiet) and closes with Alt+F4. The window must
# lie wholly on the screen. Sizes are in device pixels: QT_SCALE_FACTOR (a whole number)
# multiplies them. Needs xdotool, xprop and ImageMagick.
# Usage: window_session.sh PROGRAM
set -eu

program=$1
expected_caption='Расчет индекса интоксикации Каль-Калифа'
scale=${QT_SCALE_FACTOR:-1}
client_width=$((447 * scale))
client_height=$((263 * scale))
menu_bar_limit=$((60 * scale))

work=$(mktemp -d)
pid=""
sound_pid=""
cleanup() {
    if [ -n "$pid" ] && ! gone; then
        kill -9 "$pid" 2>/dev/null || true
    fi
    [ -z "$sound_pid" ] || kill "$sound_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' HUP INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/stderr" ]; then
        echo "--- program's stderr:" >&2
        cat "$work/stderr" >&2
    fi
    exit 1
}

. "$(dirname "$0")/../support/wait_for.sh"

gone() { ! kill -0 "$pid" 2>/dev/null; }

# The database program stand-in records how many arguments it was started with.
mkdir "$work/bin"
cat >"$work/bin/vosta.exe" <<EOF
#!/bin/sh
echo "\$#" >"$work/marker"
EOF
chmod +x "$work/bin/vosta.exe"

# The error sound of a sound theme of our own (looked for before the system's) is a named pipe:
# whoever opens it to play it gets a tenth of a second of silence, and leaves the file "asked"
# behind. It serves one sound; a second would wait for a writer that is gone. The lookups are
# cached in the session's own folder, so that no earlier run hands over the system's sound.
stereo="$work/share/sounds/freedesktop/stereo"
mkdir -p "$stereo" "$work/cache"
mkfifo "$stereo/dialog-error.wav"
{
    # RIFF, 8 kHz mono 16-bit PCM: 1600 bytes of data.
    printf 'RIFF\144\006\000\000WAVEfmt \020\000\000\000\001\000\001\000'
    printf '\100\037\000\000\200\076\000\000\002\000\020\000data\100\006\000\000'
    head -c 1600 /dev/zero
} >"$work/silence.wav"
(
    exec 3>"$stereo/dialog-error.wav"
    : >"$work/asked"
    cat "$work/silence.wav" >&3
) 2>/dev/null &
sound_pid=$!

# Core dumps would only litter the build tree; a crash still shows as a signal exit.
ulimit -c 0
PATH="$work/bin:$PATH" XDG_DATA_HOME="$work/share" XDG_CACHE_HOME="$work/cache" \
    "$program" 2>"$work/stderr" &
pid=$!

window_shown() {
    gone && fail "the program exited before showing a window"
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_for 20 window_shown || fail "no visible window of the program within 20 s"

caption=$(xdotool getwindowname "$window")
[ "$caption" = "$expected_caption" ] ||
    fail "caption is '$caption', expected '$expected_caption'"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq "$client_width" ] || fail "window is $WIDTH wide, expected $client_width"
[ "$HEIGHT" -gt "$client_height" ] && [ "$HEIGHT" -lt $((client_height + menu_bar_limit)) ] ||
    fail "window is $HEIGHT tall, expected a $client_height client area plus a menu bar"
read -r screen_width screen_height <<EOF
$(xdotool getdisplaygeometry)
EOF
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] &&
    [ $((Y + HEIGHT)) -le "$screen_height" ] ||
    fail "window at $X,$Y, ${WIDTH}x$HEIGHT, is not wholly on the ${screen_width}x$screen_height screen"

# The icon comes once the window is on screen, as _NET_WM_ICON.
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ([0-9]* x [0-9]*)'; }
wait_for 10 has_icon || fail "the window has no _NET_WM_ICON within 10 s"

# No window manager runs here to hand the window the keyboard; make sure it has it.
xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"

xdotool type --delay 50 65
xdotool key ctrl+b
marker_written() {
    gone && fail "the program exited on Ctrl+B"
    [ -s "$work/marker" ]
}
wait_for 10 marker_written || fail "Ctrl+B did not start vosta.exe found on PATH within 10 s"
arguments=$(cat "$work/marker")
[ "$arguments" = 0 ] || fail "vosta.exe was started with $arguments arguments, expected none"

# A severe result shows its line in red, the only red in the window, and plays the error sound;
# where there is no sound device (none here), that must leave nothing on stderr.
red_pixels() { import -window "$window" png:- | convert png:- -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\): .* #FF0000 .*/\1/p'; }
[ -z "$(red_pixels)" ] || fail "the window shows red before any calculation"
xdotool key BackSpace BackSpace
for share in 40 30 8 4 2 2 12 2; do
    xdotool type --delay 50 "$share"
    xdotool key Return
done
xdotool key Return
severe_shown() {
    gone && fail "the program exited on a severe calculation"
    [ -n "$(red_pixels)" ]
}
wait_for 10 severe_shown || fail "no severe result in red within 10 s of the calculation"
sound_asked() {
    gone && fail "the program exited on the error sound"
    [ -e "$work/asked" ]
}
wait_for 10 sound_asked || fail "no error sound asked for within 10 s of a severe result"

xdotool key alt+F4
wait_for 5 gone || fail "the program still runs 5 s after Alt+F4"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program exited with $status after Alt+F4, expected 0"
# All it wrote is there now that it has exited.
if grep -q "ALSA" "$work/stderr"; then
    fail "the error sound wrote on stderr"
fi
echo "PASS: window shown, keys reached it, vosta.exe started, a severe result shown in red sounded quietly, Alt+F4 exited 0"
