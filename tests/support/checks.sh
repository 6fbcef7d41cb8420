# Sourced by the shell tests: `fail` notes a failed check and goes on, so that one run names
# every fault; `pass_unless_failed` ends the test, exit 1 after any failure, else a PASS line.
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

pass_unless_failed() {
    [ "$failures" -eq 0 ] || exit 1
    echo "PASS: $*"
}
