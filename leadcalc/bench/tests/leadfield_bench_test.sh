#!/bin/sh
# The command line that scripts rely on: its files, its output and its exit statuses.
set -eu
bench="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$bench" --grid-only > out.txt || fail "--grid-only exited with $?"
[ "$(wc -l < corti123.dat)" -eq 3000 ] || fail "--grid-only did not write 3000 source rows"
[ ! -e Lead_Field.dat ] || fail "--grid-only wrote a result"

printf '0 0 1\n1 0 0\n' > two.dat
"$bench" --threads 3 two.dat > out.txt || fail "a run exited with $?"
[ "$(wc -l < Lead_Field.dat)" -eq 3000 ] || fail "the result has not 3000 lines"
[ "$(head -n 1 Lead_Field.dat | tr -cd '\t' | wc -c)" -eq 2 ] || fail "a line has not two values"
[ ! -e corti123.dat ] || fail "the source-point file was left behind"
grep -q '^grid ' out.txt && grep -q '^run ' out.txt && grep -q '^peak memory ' out.txt ||
    fail "stage times or peak memory missing: $(cat out.txt)"

cp Lead_Field.dat kept.dat
status=0
"$bench" missing.dat > out.txt 2> err.txt || status=$?
[ "$status" -eq 1 ] || fail "a failed run exited with $status"
[ "$(cat err.txt)" = "electrode file 'missing.dat' cannot be opened" ] ||
    fail "unexpected message: $(cat err.txt)"
cmp -s kept.dat Lead_Field.dat || fail "a failed run touched the old result"

status=0
"$bench" --threads > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a bad command line exited with $status"
echo "leadfield_bench command line: ok"
