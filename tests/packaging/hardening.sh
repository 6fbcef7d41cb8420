#!/bin/sh
# Checks that the program carries Debian's hardening: position independent (PIE), read-only
# relocations bound at start (RELRO, BIND_NOW), the stack protector and fortified calls.
# Usage: hardening.sh PROGRAM
set -eu

program=$1
. "$(dirname "$0")/../support/checks.sh"

readelf -hW "$program" | grep -Eq 'Type:[[:space:]]+DYN' || fail "not a position-independent executable"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "no RELRO segment"
readelf -dW "$program" | grep -Eq '\((FLAGS|FLAGS_1)\).*(BIND_NOW| NOW)' ||
    fail "relocations are not bound at start (no BIND_NOW)"
symbols=$(readelf --dyn-syms -W "$program")
echo "$symbols" | grep -q '__stack_chk_fail' || fail "no stack protector (__stack_chk_fail)"
echo "$symbols" | grep -Eq '__[a-z_]+_chk(@|$| )' || fail "no fortified function (__*_chk)"

pass_unless_failed "$program is PIE with RELRO, BIND_NOW, the stack protector and fortified calls"
