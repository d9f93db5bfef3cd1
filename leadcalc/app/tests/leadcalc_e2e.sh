#!/usr/bin/env bash
# Uses leadcalc as a user would, with real input events on an X display that has a window
# manager: load the sample electrode file through the dialog, start the calculation, try to close
# the window while it runs, wait for the end; then run on a file with a word too long, see the box
# that says why it failed, press OK and load a file again; close the window, and check that the
# result file is the first run's.
# Usage: leadcalc_e2e.sh PROGRAM SAMPLE_ELECTRODE_FILE SCREENSHOT_DIRECTORY
set -euo pipefail
program=$1
sample=$2
screenshots=$3
readonly caption='^Lead Field Calculation$'
readonly box_name="^$(basename "$program")\$"
readonly completion_timeout=600

work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "leadcalc_e2e: $*" >&2
    exit 1
}

mkdir -p "$screenshots"
cp "$sample" "$work/ele129.dat"
cd "$work"

# One core keeps the run long enough to try closing the window while it runs.
first_cpu=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
taskset -c "$first_cpu" "$program" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "$caption" | head -n 1 || true)
[[ -n $window ]] || fail "the window did not appear"
xdotool windowactivate --sync "$window"

open_file_menu() {
    xdotool mousemove --window "$window" 20 12 click 1
    sleep 0.3
}

wait_until_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null || return 0
        sleep 0.05
    done
    fail "the window '$1' stayed open"
}

load_electrode_file() {
    open_file_menu
    xdotool key Down Return
    dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Open$' | head -n 1 || true)
    [[ -n $dialog ]] || fail "the open dialog did not appear"
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_until_gone '^Open$'
}

load_electrode_file ele129.dat

open_file_menu
xdotool key Down Down Return
for _ in $(seq 200); do
    [[ -e corti123.dat ]] && break
    sleep 0.01
done
[[ -e corti123.dat ]] || fail "the calculation did not start"

xdotool windowactivate --sync "$window" key alt+F4
sleep 0.2
[[ -e corti123.dat ]] || fail "the run ended before the refused close could be checked"
kill -0 "$pid" 2>/dev/null || fail "the program ended when closed during the run"
import -window "$window" "$screenshots/leadcalc-running.png"

for _ in $(seq $((completion_timeout * 10))); do
    [[ ! -e corti123.dat ]] && break
    sleep 0.1
done
[[ ! -e corti123.dat ]] || fail "no completion within $completion_timeout s"
sleep 0.5
import -window "$window" "$screenshots/leadcalc-completed.png"
result=$(sha256sum Lead_Field.dat)

printf '0 0 1\n12345678901234567890 0 1\n' >long-word.dat
load_electrode_file long-word.dat
open_file_menu
xdotool key Down Down Return
box=$(timeout 30 xdotool search --sync --onlyvisible --name "$box_name" | head -n 1 || true)
[[ -n $box ]] || fail "no box said why the run on long-word.dat failed"
sleep 0.3
import -window "$box" "$screenshots/leadcalc-failed-box.png"
xdotool windowactivate --sync "$box" key Return
wait_until_gone "$box_name"
sleep 0.3
import -window "$window" "$screenshots/leadcalc-failed.png"
load_electrode_file ele129.dat

xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end when closed after the run"
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "exit code $status"
[[ $(sha256sum Lead_Field.dat) == "$result" ]] || fail "the failed run changed Lead_Field.dat"

# 3000 lines of 129 values, each written with six decimals and followed by a tab.
awk -F '\t' '
    NF != 130 || $130 != "" { bad++; next }
    { for (i = 1; i <= 129; i++) if ($i !~ /^-?[0-9]+\.[0-9][0-9][0-9][0-9][0-9][0-9]$/) { bad++; next } }
    END { exit !(NR == 3000 && bad == 0) }
' Lead_Field.dat || fail "Lead_Field.dat is not 3000 lines of 129 tab-terminated values"
echo "leadcalc_e2e: passed; screenshots in $screenshots"
