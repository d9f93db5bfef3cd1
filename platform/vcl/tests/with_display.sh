#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, so that window tests run from a plain shell
# and side by side. With --window-manager the display also gets one, for closing windows the
# way a user does. The command's exit status is this script's.
set -uo pipefail
window_manager=0
if [[ "${1:-}" == --window-manager ]]; then
    window_manager=1
    shift
fi
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
wm_pid=
cleanup() {
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 200); do
    [[ -s $display_file ]] && break
    sleep 0.05
done
if [[ ! -s $display_file ]]; then
    echo "with_display: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$display_file")"
if ((window_manager)); then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && break
        sleep 0.05
    done
fi
"$@"
