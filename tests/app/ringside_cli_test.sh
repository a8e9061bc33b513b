#!/bin/sh
# The game's command line as a user meets it: an unknown scene lists the valid ones and fails, a
# headless run without --seconds ends by itself, and --help says both.
# Usage: ringside_cli_test.sh <path of ringside> [emulator command...]
set -u
game=$1
shift
# A cross build runs the game through its emulator (the remaining arguments, may be none).
emulator="$*"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$($emulator "$game" --headless --persistent-dir "$work" --scene NoSuchScene 2>&1); rc=$?
[ "$rc" -eq 2 ] || fail "unknown scene exits $rc, not 2"
echo "$out" | grep -q 'unknown scene "NoSuchScene"; the scenes are: Consent, Startup, .*Game_myown' ||
  fail "unknown scene does not list the scenes: $out"

out=$($emulator "$game" --headless --persistent-dir "$work" --scene 'Bad
line' 2>&1)
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "a newline in a scene name splits the message: $out"

out=$(timeout 120 $emulator "$game" --headless --persistent-dir "$work" --scene Showcase 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "headless run without --seconds exits $rc"
echo "$out" | grep -q "Headless run ended after 60 s of game time" || fail "headless default is not 60 s"

out=$(timeout 60 $emulator "$game" --headless --persistent-dir "$work" --scene Showcase --seconds 120 --seconds 2 2>&1)
echo "$out" | grep -q "Headless run ended after 2 s of game time" || fail "a later --seconds does not win"

# A trace or record that cannot be written is said when it happens, with the frame and the reason.
if [ -w /dev/full ]; then
  out=$(timeout 60 $emulator "$game" --headless --persistent-dir "$work" --scene Game_myown --autopilot --seconds 2 \
    --trace /dev/full 2>&1); rc=$?
  [ "$rc" -eq 1 ] || fail "a trace to a full disk exits $rc, not 1"
  echo "$out" | grep -q 'trace: writing /dev/full failed at frame [0-9]*: No space left on device' ||
    fail "a trace to a full disk does not say where and why: $out"
fi

# The persistent folder after a run: no write-ahead log beside the store, and the temporary files a
# killed run left are gone (a fresh one, maybe another copy's write in progress, is kept).
store=$work/store
mkdir -p "$store/cache"
touch -d '5 minutes ago' "$store/cache/picture.png.tmp-1234" "$store/prefs.sqlite.tmp-99"
touch "$store/fresh.png.tmp-5678" "$store/notes.tmp-later"
out=$(timeout 60 $emulator "$game" --headless --persistent-dir "$store" --autopilot --seconds 30 2>&1) ||
  fail "a run in a prepared folder failed: $out"
[ -s "$store/prefs.sqlite" ] || fail "the run stored no preferences"
[ -s "$store/prefs.sqlite-wal" ] && fail "the write-ahead log stays after the run ($(wc -c <"$store/prefs.sqlite-wal") bytes)"
[ -e "$store/cache/picture.png.tmp-1234" ] && fail "a temporary file left by a killed run stays"
[ -e "$store/prefs.sqlite.tmp-99" ] && fail "a temporary file left by a killed run stays"
[ -e "$store/fresh.png.tmp-5678" ] || fail "a temporary file being written was removed"
[ -e "$store/notes.tmp-later" ] || fail "a file that is not a temporary one was removed"
echo "$out" | grep -q "persistent folder: removed 2 temporary files an earlier run left behind" ||
  fail "the clean-up is not said: $out"

# A record cut by a crash replays up to the cut and says where it stopped.
timeout 60 $emulator "$game" --headless --persistent-dir "$work" --scene Game_myown --autopilot --seconds 2 \
  --record "$work/whole.rec" >/dev/null 2>&1 || fail "recording a run failed"
size=$(wc -c <"$work/whole.rec")
head -c $((size - 9)) "$work/whole.rec" >"$work/cut.rec"
lines=$(wc -l <"$work/cut.rec")
out=$(timeout 60 $emulator "$game" --headless --persistent-dir "$work" --replay "$work/cut.rec" 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "replaying a cut record exits $rc"
echo "$out" | grep -q "replay: the record ends at frame $lines (line $((lines + 1))): the line is cut; played to there" ||
  fail "a cut record does not say where it stopped: $out"

out=$($emulator "$game" --help 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "--help exits $rc"
for words in "nobody plays" "ends after 60 s" "SDL_VIDEODRIVER=offscreen" "prefs.sqlite"; do
  echo "$out" | grep -q "$words" || fail "--help does not say \"$words\""
done

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit "$failures"
