#!/bin/sh
# Where start-up goes beyond the QLineEdit floor: the font, shaping and bus calls of each
# program (counted by libcall_count.so), then what each part of the window's design costs,
# weighed by taking it away from the stand-in, and optionally what a change saved
# (OLD_TAMREL=path/to/an/older/tamrel). Run from the build directory's parent:
#   xvfb-run -a bench/startup/attribution.sh [BUILD_DIR] [ROUNDS]
# Needs the same as startup_bench.
set -eu

build=${1:-build}
rounds=${2:-30}
bench="$build/bench/startup/startup_bench"
stand_in="$(pwd)/$build/bench/startup/design_stand_in"
calls=$(mktemp)
trap 'rm -f "$calls"' EXIT

echo "Calls until the first complete paint, per start (calls, ms spent inside), $rounds rounds"
CALL_COUNT_FILE=$calls "$bench" "--preload=$(pwd)/$build/bench/startup/libcall_count.so" \
    "$rounds" >/dev/null
awk '$2 == "opened" { opened[$1 " " $3] = 1; next }
     { if (!($1 in seen)) { seen[$1] = 1; programs[++count] = $1 }
       functions[$2] = 1; calls[$2, $1] += $3; ms[$2, $1] += $4; n[$2, $1]++ }
     END {
         printf "  %-42s", ""
         for (p = 1; p <= count; p++) printf " %24s", programs[p]
         printf "\n"
         for (f in functions) {
             printf "  %-42s", f
             for (p = 1; p <= count; p++) {
                 k = n[f, programs[p]]
                 if (k) printf " %10.1f %10.3f ms", calls[f, programs[p]] / k, ms[f, programs[p]] / k
                 else printf " %24s", "-"
             }
             printf "\n"
         }
         for (key in opened) printf "  opened %s\n", key
     }' "$calls" | sort -s -k1,1

# The medians the bench prints for the program in slot $2 (1 floor, 2 stand-in, 3 tamrel).
medians() {
    awk -v slot="$2" '/^Medians/ { inside = 1; next } /^Per-round/ { inside = 0 }
        inside && /^  [^ ]/ { block++ }
        inside && block == slot && /^    / { print }' "$1"
}

# Runs the bench with COMMAND in the floor's slot and prints the program in slot $2 (2 the
# stand-in, 3 tamrel) against it: the difference of their medians, then the per-round ratios.
weigh() {
    label=$1
    slot=$2
    command=$3
    output=$(mktemp)
    "$bench" "--floor=$command" "$rounds" >"$output"
    echo "$label"
    medians "$output" 1 >"$output.away"
    medians "$output" "$slot" >"$output.with"
    paste "$output.with" "$output.away" | awk -F'\t' '{
        n = split($1, with, " "); split($2, away, " ")
        printf "    %-16s %+8.2f %s\n", with[1] " " with[2] " " with[3], with[n - 1] - away[n - 1], with[n] }'
    if [ "$slot" = 2 ]; then pair="^  window stand-in / "; else pair="^  tamrel / QLineEdit"; fi
    awk -v pair="$pair" '$0 ~ pair { inside = 1; next } /^ ? ?[^ ]/ { inside = 0 } inside' "$output"
    rm -f "$output" "$output.away" "$output.with"
}

echo "What each part of the design costs (stand-in minus the stand-in without it; medians)"
weigh "  the menu bar" 2 "$stand_in --no-menu"
weigh "  the texts (fonts, glyphs, shaping)" 2 "$stand_in --no-text"
weigh "  the global-menu question on the session bus" 2 "$stand_in --no-global-menu-check"
weigh "  QMainWindow instead of QWidget (negative: what it would add)" 2 "$stand_in --main-window"
weigh "  the menu bar's overflow icon not loaded (negative: what loading it adds)" 2 \
    "$stand_in --plugin-icons"
if [ -n "${OLD_TAMREL:-}" ]; then
    weigh "What the change saved (tamrel minus $OLD_TAMREL; negative is a saving)" 3 "$OLD_TAMREL"
fi
