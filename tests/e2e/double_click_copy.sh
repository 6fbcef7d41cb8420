#!/bin/sh
# Double-clicks with the real mouse on the index line of the real program, on the X server in
# DISPLAY, and reads the clipboard back: a double-click on the number that ends the line's
# first row ("0,9") copies it whole with Ctrl+C and with "Копировать" from the context menu, one
# on its first word copies that word. Needs xdotool, xclip, ImageMagick.
# Usage: double_click_copy.sh PROGRAM
set -eu

program=$1
work=$(mktemp -d)
pid=""
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' HUP INT TERM
. "$(dirname "$0")/../support/wait_for.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$program" 2>"$work/stderr" &
pid=$!
window=$("$(dirname "$0")/../../scripts/window-of" "$pid") || fail "no window of the program"
xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
for share in 65 4 1 0 0 6 22 2; do
    xdotool type --delay 20 "$share"
    xdotool key Return
done
xdotool key Return

# The index line's first row, in the window: the result text sits 224 pixels from the left and
# 8 below the menu bar, whose height is what the window has above its 263-pixel client area.
eval "$(xdotool getwindowgeometry --shell "$window")"
row_top=$((HEIGHT - 263 + 8))
row() { import -window "$window" png:- | convert png:- -crop "209x15+224+$row_top" +repage \
    -fuzz 10% -format '%@' info:; }
shown() { [ "$(row | cut -dx -f1)" -gt 150 ]; }
wait_for 10 shown || fail "no index line within 10 s"
# The row's ink: WIDTHxHEIGHT+LEFT+TOP; its last glyph is the "9" of "0,9".
ink=$(row)
ink_width=${ink%%x*}
ink_left=$(echo "$ink" | cut -d+ -f2)
y=$((row_top + 7))
last_glyph_x=$((224 + ink_left + ink_width - 3))
first_glyph_x=$((224 + ink_left + 3))

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
expect_clipboard() {
    holds() { [ "$(clipboard)" = "$1" ]; }
    wait_for 5 holds "$1" || fail "$2 put '$(clipboard)' on the clipboard, expected '$1'"
}
double_click() {
    xdotool mousemove --window "$window" "$1" "$y"
    xdotool click --repeat 2 --delay 80 1
}

printf 'old' | xclip -selection clipboard
double_click "$last_glyph_x"
xdotool key ctrl+c
expect_clipboard '0,9' 'a double-click on "9" of "0,9" and Ctrl+C'

printf 'old' | xclip -selection clipboard
double_click "$last_glyph_x"
xdotool click 3
sleep 0.5
xdotool key Down Return
expect_clipboard '0,9' 'a double-click on "9" of "0,9" and "Копировать"'

double_click "$first_glyph_x"
xdotool key ctrl+c
expect_clipboard 'Индекс' 'a double-click on the first word and Ctrl+C'

echo "PASS: a double-click copied the number whole and the word as a word"
