#!/bin/sh
# adsim on scenarios it must refuse: every field of the wrong type and every document outside the
# scenario's folder ends the run with status 2 and a reason, and no scratch folder stays behind.
# Usage: adsim_refusals_test.sh <path of adsim> <examples folder> [emulator command...]
set -u
adsim=$1
examples=$2
shift 2
emulator="$*"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/scenarios" "$work/tmp"
cp "$examples/local.xml" "$work/scenarios/"
cp "$examples/local.xml" "$work/outside.xml"
ln -s ../outside.xml "$work/scenarios/link.xml"

# name|scenario|words the reason must hold
while IFS='|' read -r name scenario words; do
  [ -n "$name" ] || continue
  printf '%s\n' "$scenario" >"$work/scenarios/$name.json"
  err=$(TMPDIR="$work/tmp" $emulator "$adsim" "$work/scenarios/$name.json" 2>&1 >/dev/null); rc=$?
  [ "$rc" -eq 2 ] || fail "$name: exits $rc, not 2 ($err)"
  echo "$err" | grep -q "$words" || fail "$name: the reason does not say \"$words\": $err"
  [ -z "$(ls -A "$work/tmp")" ] && continue
  fail "$name: left $(ls "$work/tmp") in the temporary folder"
  rm -rf "${work:?}/tmp/"*
done <<'CASES'
seed-text|{"seed": "7"}|"seed" is a whole number
seed-negative|{"seed": -1}|"seed" is a whole number
platform-number|{"platform": 3}|"platform" must be text
houseads-list|{"houseads": [true]}|"houseads" must be an object
gif-text|{"houseads": {"gifCached": "yes"}}|houseads/"gifCached" must be true or false
set-network-number|{"steps": [{"set": {"network": 1, "kind": "banner", "state": "fill"}}]}|set/"network" must be text
document-up|{"documents": ["../outside.xml"]}|outside the scenario's folder
document-absolute|{"documents": ["/etc/passwd"]}|relative to the scenario's folder
document-link|{"documents": ["link.xml"]}|outside the scenario's folder
CASES

# A document inside the folder is still read.
printf '%s\n' '{"documents": ["local.xml"], "steps": [{"advance": 0.1}]}' >"$work/scenarios/inside.json"
TMPDIR="$work/tmp" $emulator "$adsim" "$work/scenarios/inside.json" >/dev/null 2>&1 || fail "a document inside the folder is refused"
[ -z "$(ls -A "$work/tmp")" ] || fail "a finished run left $(ls "$work/tmp")"

[ "$failures" -eq 0 ] && echo "adsim refusals: all checks passed"
exit "$failures"
