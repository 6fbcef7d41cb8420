# Sourced by the shell tests that wait for a program: `wait_for SECONDS COMMAND...` polls
# COMMAND every 0.1 s, by the clock, and fails once SECONDS have passed without it succeeding.
wait_for() {
    deadline=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
