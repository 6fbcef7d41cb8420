#!/bin/sh
# Drives the real program with Debian's screen reader Orca listening, on the X server in DISPLAY
# and the session bus in DBUS_SESSION_BUS_ADDRESS (whose accessibility bus starts on demand),
# and reads what Orca says from its debug log: each field's caption as the field is entered,
# the hint that comes with it, the index line of a typical leukogram, the warning of a severe
# one and the sum warning of one that sums to 101, all typed with real keys. No sound device is
# needed: Orca finds no speech server and only logs its speech. Needs orca, script (util-linux),
# pgrep (procps), xdotool.
# Usage: dbus-run-session -- screen_reader_session.sh PROGRAM
set -eu

program=$1
work=$(mktemp -d)
orca_pid=""
pid=""
# Orca refuses to start while another of this user's runs: this one is gone before the next.
stop_orca() {
    [ -s "$work/orca.pid" ] || return 0
    orca=$(cat "$work/orca.pid")
    kill "$orca" 2>/dev/null || return 0
    orca_gone() { ! kill -0 "$orca" 2>/dev/null; }
    wait_for 5 orca_gone || kill -9 "$orca" 2>/dev/null || true
}
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    stop_orca
    [ -z "$orca_pid" ] || kill "$orca_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' HUP INT TERM
. "$(dirname "$0")/../support/wait_for.sh"

fail() {
    echo "FAIL: $*" >&2
    echo "--- what Orca said:" >&2
    spoken >&2
    exit 1
}

# Orca's utterances, one a line, in order.
spoken() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$work/orca.log" 2>/dev/null; }

# What Orca said after the first `skip` utterances; `heard_from N TEXT` succeeds once TEXT
# is in one of them.
heard_from() { spoken | tail -n +$(($1 + 1)) | grep -qF -- "$2"; }
said_so_far() { spoken | wc -l; }

# Waits until Orca has said every TEXT after what it had said before; fails naming the first
# that did not come within 10 s.
expect_heard() {
    from=$1
    shift
    for text in "$@"; do
        wait_for 10 heard_from "$from" "$text" || fail "Orca did not say \"$text\" within 10 s"
    done
}

# A speech server that cannot be reached and cannot be started: Orca goes on without one.
export SPEECHD_ADDRESS="unix_socket:$work/no-speech" SPEECHD_CMD="$work/no-speech-dispatcher"
export GSETTINGS_BACKEND=memory
mkdir "$work/prefs"
# Orca writes its log line by line only to a terminal: it runs on one of script's, which
# writes each line to the file as it comes.
no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
wait_for 30 no_other_orca ||
    fail "another Orca of this user still runs after 30 s (pid $(pgrep -u "$(id -u)" -x orca))"
timeout 100 script --quiet --flush --command \
    "echo \$\$ >'$work/orca.pid'; exec orca --user-prefs '$work/prefs' --debug-file /dev/tty" \
    "$work/orca.log" </dev/null >/dev/null 2>&1 &
orca_pid=$!
wait_for 20 heard_from 0 "" || fail "Orca did not start speaking within 20 s"

ulimit -c 0
"$program" 2>"$work/stderr" &
pid=$!
window=$("$(dirname "$0")/../../scripts/window-of" "$pid") || fail "no window of the program"
xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"

caption_1='сегментоядерные'
expect_heard 0 "$caption_1" 'в норме сегментоядерных 65-67%'

# Enter moves on to the next field, and Orca names each as it is entered; the second field's
# hint counts what the first left.
type_leukogram() {
    for share in "$@"; do
        before=$(said_so_far)
        xdotool type --delay 30 "$share"
        xdotool key Return
        shift
        case $# in
        7)
            expect_heard "$before" 'палочкоядерные' \
                "в норме палочкоядерных 3-5%, на оставшиеся: $((100 - share))%"
            ;;
        6) expect_heard "$before" 'юные' ;;
        5) expect_heard "$before" 'миелоциты' ;;
        4) expect_heard "$before" 'плазмоциты' ;;
        3) expect_heard "$before" 'моноциты' ;;
        2) expect_heard "$before" 'лимфоциты' ;;
        1) expect_heard "$before" 'эозинофилы' ;;
        0) expect_heard "$before" 'расчет' ;;
        esac
    done
}

# Enter, then every TEXT among what Orca says after it.
enter_and_hear() {
    before=$(said_so_far)
    xdotool key Return
    expect_heard "$before" "$@"
}

type_leukogram 65 4 1 0 0 6 22 2
enter_and_hear 'очистить' 'Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.'

# "очистить" empties the fields and takes the focus back to the first.
enter_and_hear "$caption_1"
type_leukogram 40 30 8 4 2 2 12 2
enter_and_hear 'очистить' \
    'Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!'

# A leukogram summing to 101: the sum warning comes with the index.
enter_and_hear "$caption_1"
type_leukogram 65 4 1 0 0 6 22 3
enter_and_hear 'очистить' \
    'сумма процентов не может быть равна 101 ! проверьте правильность введенных данных!'

echo "PASS: Orca named every field as it was entered, and said the hint, the index line, the" \
    "severe warning and the sum warning"
