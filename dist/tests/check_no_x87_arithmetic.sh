#!/usr/bin/env bash
# Checks that a 32-bit module does its floating-point arithmetic in SSE2 registers: the x87 unit's
# 80-bit intermediates would change the last bits of the results. Loads and stores of x87
# registers stay, since the 32-bit calling convention returns doubles in one.
# The constructor and destructor lists that the Windows linker places in the code section are
# data: the addresses they hold depend on the image base and may read as any instruction.
# usage: check_no_x87_arithmetic.sh OBJDUMP MODULE
set -euo pipefail
objdump=$1 module=$2

x87=$("$objdump" -d "$module" |
    awk '/^[0-9a-f]+ <.*>:$/ { data = ($2 ~ /^<(__CTOR_LIST__|__DTOR_LIST__|\.ctors|\.dtors)/) }
         !data' |
    grep -E $'\tf(i?add|i?sub|i?subr|i?mul|i?div|i?divr|sqrt|prem1?|scale)p?[lst]?( |$)' || true)
if [ -n "$x87" ]; then
    echo "$module: x87 arithmetic:"
    head -5 <<<"$x87"
    exit 1
fi
echo "$module: no x87 arithmetic"
