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

out=$($emulator "$game" --help 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "--help exits $rc"
for words in "nobody plays" "ends after 60 s" "SDL_VIDEODRIVER=offscreen" "prefs.sqlite"; do
  echo "$out" | grep -q "$words" || fail "--help does not say \"$words\""
done

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit "$failures"
