#!/usr/bin/env bash
# Checks a Windows extension module: a 32-bit DLL that exports its entry and nothing else, and
# imports nothing but the listed interface functions, the C runtime (msvcrt.dll) and the system
# functions that the start-up and thread-safety code linked in with that runtime calls.
# usage: check_pe_module.sh OBJDUMP MODULE ENTRY INTERFACE.def...
set -euo pipefail
objdump=$1 module=$2 entry=$3
shift 3
source "$(dirname "$0")/interface_functions.sh"

problems=0
problem() {
    echo "$module: $*"
    problems=$((problems + 1))
}

headers=$("$objdump" -p "$module")
grep -q "file format pei-i386" <<<"$headers" || problem "is not a 32-bit Windows DLL"

exports=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { listing = 1; next }
               listing && NF == 0 { exit }
               listing { print $NF }' <<<"$headers" | tr '\n' ' ')
[ "$exports" = "$entry " ] || problem "exports '${exports% }' instead of '$entry' alone"

declare -A allowed
while read -r library function; do
    allowed["$library $function"]=1
done < <(interface_functions "$@")
for function in DeleteCriticalSection EnterCriticalSection FreeLibrary GetLastError \
    GetModuleHandleA GetProcAddress InitializeCriticalSection LeaveCriticalSection LoadLibraryA \
    Sleep TlsGetValue VirtualProtect VirtualQuery; do
    allowed["kernel32.dll $function"]=1
done

# Each import as "<dll> <function>"; a blank line ends one DLL's list.
imports=$(awk '/DLL Name:/ { library = tolower($3); next }
               NF == 0 { library = "" }
               library != "" && /^\t[0-9a-f]+\t/ { print library, $NF }' <<<"$headers")
[ -n "$imports" ] || problem "imports nothing: the import table was not read"
while read -r library function; do
    [ "$library" = msvcrt.dll ] || [ -n "${allowed["$library $function"]:-}" ] ||
        problem "imports $function from $library"
done <<<"$imports"

[ "$problems" -eq 0 ] || exit 1
echo "$module: exports $entry; imports only the interface, the C runtime and its start-up functions"
