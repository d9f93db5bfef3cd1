#!/bin/sh
# A run's files under one kind of fault: an old result survives byte for byte, no partial file is
# left where a result or the source points belong, and a failure says why.
# Usage: leadfield_bench_faults_test.sh BENCH full-disk|killed|concurrent|stale-grid|links
set -eu
bench="$1"
fault="$2"
work=$(mktemp -d)
mounted=""
cleanup() {
    cd /
    [ -z "$mounted" ] || umount "$mounted"
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/run"
cd "$work/run"
printf '0 0 1\n' > one.dat
printf '0 0 1\n1 0 0\n' > two.dat
printf '0 0 1\n1 0 0\n0 1 0\n' > three.dat

fail() {
    echo "FAIL ($fault): $*" >&2
    exit 1
}

skip() {
    echo "SKIP ($fault): $*"
    exit 77
}

# The names in the working directory, one line.
listing() {
    ls -A | tr '\n' ' '
}

# Fills the disk, then frees $1 KB of it.
leave_room() {
    rm -f filler
    cat /dev/zero > filler 2> /dev/null || true
    truncate -s -"$1"K filler
}

full_disk() {
    mkdir disk
    mount -t tmpfs -o size=200k tmpfs disk 2> /dev/null || skip "cannot mount a tmpfs"
    mounted="$work/run/disk"
    cd disk
    cp ../one.dat ../two.dat .
    "$bench" one.dat > /dev/null || fail "the first run exited with $?"
    cp Lead_Field.dat ../old.dat
    expected=$(listing)
    # Room for the source points (95 KB) but not for the result; then not even for the points.
    while IFS='|' read -r room arguments message; do
        leave_room "$room"
        status=0
        # shellcheck disable=SC2086
        "$bench" $arguments > /dev/null 2> ../err.txt || status=$?
        rm filler
        what="'$arguments' with ${room} KB free"
        [ "$status" -eq 1 ] || fail "$what exited with $status"
        [ "$(cat ../err.txt)" = "$message" ] || fail "$what said: $(cat ../err.txt)"
        cmp -s ../old.dat Lead_Field.dat || fail "$what changed the old result"
        [ "$(listing)" = "$expected" ] || fail "$what left: $(listing)"
    done << EOF
100|two.dat|cannot write 'Lead_Field.dat'
100|--reference two.dat|cannot write 'Lead_Field.dat'
40|--grid-only|source-point file 'corti123.dat' cannot be written
40|two.dat|source-point file 'corti123.dat' cannot be written
EOF
}

killed() {
    "$bench" one.dat > /dev/null
    cp Lead_Field.dat old.dat
    while read -r arguments; do
        # shellcheck disable=SC2086
        "$bench" $arguments > /dev/null 2>&1 &
        pid=$!
        while [ ! -e corti123.dat ]; do sleep 0.01; done
        sleep 0.3
        kill -KILL "$pid"
        wait "$pid" || true
        cmp -s old.dat Lead_Field.dat || fail "'$arguments' killed mid-run changed the old result"
        # What a killed run may leave: the source points and its own temporary result.
        rm -f corti123.dat Lead_Field.dat.partial-*
        [ "$(listing)" = "Lead_Field.dat old.dat one.dat three.dat two.dat " ] ||
            fail "'$arguments' killed mid-run left: $(listing)"
    done << EOF
--hook-us 1000 two.dat
--reference two.dat
EOF
}

concurrent() {
    for name in two three; do
        mkdir "alone-$name"
        (cd "alone-$name" && "$bench" "../$name.dat" > /dev/null)
    done
    while IFS='|' read -r first second; do
        # shellcheck disable=SC2086
        "$bench" $first > /dev/null 2> first.txt &
        a=$!
        # shellcheck disable=SC2086
        "$bench" $second > /dev/null 2> second.txt &
        b=$!
        for run in "$a first" "$b second"; do
            status=0
            wait "${run% *}" || status=$?
            message=$(cat "${run#* }.txt")
            # A run whose source points the other run deleted may stop, but must say so.
            case "$status:$message" in
            0: | 1:*corti123.dat*) ;;
            *) fail "'$first' beside '$second': a run exited with $status: $message" ;;
            esac
        done
        cmp -s Lead_Field.dat alone-two/Lead_Field.dat ||
            cmp -s Lead_Field.dat alone-three/Lead_Field.dat ||
            fail "'$first' beside '$second' left a result that neither run wrote"
        rm first.txt second.txt Lead_Field.dat
        [ "$(listing)" = "alone-three alone-two one.dat three.dat two.dat " ] ||
            fail "'$first' beside '$second' left: $(listing)"
    done << EOF
--hook-us 200 two.dat|--hook-us 200 three.dat
--threads 1 three.dat|--hook-us 300 two.dat
EOF
}

stale_grid() {
    [ "$(id -u)" -eq 0 ] && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2> /dev/null ||
        skip "cannot run as the user nobody"
    # A directory that nobody cannot write, with other points and a result it may overwrite.
    chmod 755 "$work" .
    cp "$bench" bench
    awk 'BEGIN { for (i = 0; i < 3000; i++) print "0.100000   0.200000   0.300000" }' > corti123.dat
    printf 'old result\n' > Lead_Field.dat
    chmod 666 Lead_Field.dat
    cp corti123.dat "$work/old-points.dat"
    expected=$(listing)
    while read -r arguments; do
        status=0
        # shellcheck disable=SC2086
        setpriv --reuid=nobody --regid=nogroup --clear-groups ./bench $arguments > /dev/null \
            2> "$work/err.txt" || status=$?
        [ "$status" -eq 1 ] || fail "'$arguments' exited with $status"
        [ "$(cat "$work/err.txt")" = "source-point file 'corti123.dat' cannot be written" ] ||
            fail "'$arguments' said: $(cat "$work/err.txt")"
        [ "$(cat Lead_Field.dat)" = "old result" ] || fail "'$arguments' changed the old result"
        cmp -s corti123.dat "$work/old-points.dat" || fail "'$arguments' changed corti123.dat"
        [ "$(listing)" = "$expected" ] || fail "'$arguments' left: $(listing)"
    done << EOF
--grid-only
one.dat
--reference one.dat
--compare one.dat
--stages one.dat
EOF
}

links() {
    mkdir "$work/elsewhere"
    while IFS='|' read -r link arguments; do
        rm -f corti123.dat Lead_Field.dat
        ln -s ../elsewhere/target.dat "$link"
        # shellcheck disable=SC2086
        "$bench" $arguments > /dev/null || fail "'$arguments' beside a dangling $link exited with $?"
        [ ! -e "$work/elsewhere/target.dat" ] ||
            fail "'$arguments' wrote through a dangling $link"
        [ -f "$link" ] && [ ! -L "$link" ] || fail "'$arguments' did not put $link in place of the link"
    done << EOF
corti123.dat|--grid-only
Lead_Field.dat|one.dat
EOF
}

case "$fault" in
full-disk) full_disk ;;
killed) killed ;;
concurrent) concurrent ;;
stale-grid) stale_grid ;;
links) links ;;
*) fail "no such fault" ;;
esac
echo "leadfield_bench under $fault: ok"
