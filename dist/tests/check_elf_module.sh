#!/usr/bin/env bash
# Checks a Linux extension module: a shared object for MACHINE (as readelf names it) that exports
# mexFunction and nothing else, and leaves undefined only the listed interface functions and
# symbols of the C library (libc and libm).
# usage: check_elf_module.sh NM READELF MODULE MACHINE INTERFACE.def...
set -euo pipefail
nm=$1 readelf=$2 module=$3 machine=$4
shift 4
source "$(dirname "$0")/interface_functions.sh"

problems=0
problem() {
    echo "$module: $*"
    problems=$((problems + 1))
}

header=$("$readelf" -h "$module")
grep -Eq "Type: +DYN" <<<"$header" || problem "is not a shared object"
grep -Eq "Machine: +$machine\$" <<<"$header" || problem "is not built for $machine"

exports=$("$nm" -D --defined-only "$module" | awk '{ print $NF }' | tr '\n' ' ')
[ "$exports" = "mexFunction " ] || problem "exports '${exports% }' instead of 'mexFunction' alone"

declare -A allowed
while read -r _ function; do
    allowed["$function"]=1
done < <(interface_functions "$@")

undefined=$("$nm" -D --undefined-only "$module")
[ -n "$undefined" ] || problem "leaves nothing undefined: the symbol table was not read"
while read -r kind symbol; do
    name=${symbol%%@*}
    if [ "$name" != "$symbol" ]; then
        # Versioned: it comes from the C library that defines that version.
        [[ ${symbol#*@} =~ ^@?GLIBC_ ]] || problem "needs $symbol"
    elif [ -n "${allowed["$name"]:-}" ]; then
        :
    elif [ "$kind" = w ] && [[ $name =~ ^(__gmon_start__|__cxa_finalize|_ITM_(de)?registerTMCloneTable)$ ]]; then
        # Optional hooks of the C runtime's start-up code.
        :
    else
        problem "needs $name, which is no interface function"
    fi
done <<<"$undefined"

while read -r library; do
    case "$library" in
    libc.so.6 | libm.so.6) ;;
    *) problem "needs the library $library" ;;
    esac
done < <("$readelf" -d "$module" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

[ "$problems" -eq 0 ] || exit 1
echo "$module: exports mexFunction; needs only the interface and the C runtime"
