#!/bin/sh
# The game played from its packed data archive (as a phone's app package holds it) runs as from the
# data folder: the same start-up, consent and menu log (their pictures and texts read) and the same
# fights; a missing, truncated or damaged archive stops it with a clear message and status 2.
# Usage: data_archive_test.sh <ringside> <data folder> <pack script> [emulator command...]
set -u
game=$1
data=$2
pack=$3
shift 3
emulator="$*"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake -DDATA="$data" -DOUT="$work/data.zip" -P "$pack" >/dev/null || fail "the data folder could not be packed"

hash() {
  p=$(mktemp -d -p "$work")
  $emulator "$game" --headless --scene Game_myown --autopilot --seconds 40 --seed "$1" --data-dir "$2" \
    --persistent-dir "$p" 2>&1 | grep '^fight hash: ' | tail -1
}
flow() {
  p=$(mktemp -d -p "$work")
  $emulator "$game" --headless --autopilot --seconds 50 --seed 3 --data-dir "$1" --persistent-dir "$p" 2>&1
}
flow "$data" >"$work/folder.log"
flow "$work/data.zip" >"$work/archive.log"
grep -q "autopilot: reached Main_Menu_myown" "$work/folder.log" || fail "the flow from the folder does not reach the menu"
grep -qi "filenotfound\|no such file\|no clip named" "$work/archive.log" && fail "files missing from the archive"
cmp -s "$work/folder.log" "$work/archive.log" || fail "the flow from the archive differs: $(diff "$work/folder.log" "$work/archive.log" | head -5)"

for seed in 1 2; do
  from_folder=$(hash $seed "$data")
  from_archive=$(hash $seed "$work/data.zip")
  [ -n "$from_folder" ] || fail "seed $seed: no fight hash from the folder"
  [ "$from_folder" = "$from_archive" ] || fail "seed $seed: folder '$from_folder', archive '$from_archive'"
done

size=$(wc -c <"$work/data.zip")
head -c $((size / 2)) "$work/data.zip" >"$work/truncated.zip"
cp "$work/data.zip" "$work/damaged.zip"
# Overwrites bytes inside the first sound's compressed data; the directory at the end stays whole.
printf 'XXXXXXXXXXXXXXXX' | dd of="$work/damaged.zip" bs=1 seek=300 conv=notrunc 2>/dev/null
for case in "missing.zip:no such archive" "truncated.zip:no readable zip archive" "damaged.zip:in $work/damaged.zip"; do
  file=${case%%:*}
  words=${case#*:}
  out=$($emulator "$game" --headless --seconds 1 --data-dir "$work/$file" --persistent-dir "$work" 2>&1); rc=$?
  [ "$rc" -eq 2 ] || fail "$file: exits $rc, not 2"
  echo "$out" | grep -q -- "--data-dir: .*$words" || fail "$file: the message does not say \"$words\": $out"
done

[ "$failures" -eq 0 ] && echo "data archive: all checks passed"
exit "$failures"
