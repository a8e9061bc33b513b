#!/bin/sh
# The preferences fuzz target keeps its store in a folder of its own process: a finished run
# removes it, and a folder named after a process that is gone (a run that crashed) is removed
# by the next run. Usage: prefs_values_cleanup_test.sh FUZZ_TARGET
set -u
target=$1
base=/dev/shm
[ -d "$base" ] || base=${TMPDIR:-/tmp}

# A process id nobody has: that of a finished child.
sh -c 'exit 0' &
dead=$!
wait "$dead"
stale="$base/ringside-fuzz-prefs-$dead-stale"
mkdir -p "$stale" && touch "$stale/prefs.sqlite"

before=$(ls -d "$base"/ringside-fuzz-prefs-* 2>/dev/null | sort)
log=$(mktemp)
"$target" -runs=200 -seed=1 >"$log" 2>&1 &
pid=$!
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
  tail -20 "$log"
  rm -rf "$log" "$stale"
  echo "FAIL: the fuzz run exited with status $status"
  exit 1
fi
rm -f "$log"
# Folders that were not there before the run (another run may have been going on then).
after=$(ls -d "$base"/ringside-fuzz-prefs-* 2>/dev/null | sort)
left=$(for f in $after; do
  [ "$f" = "$stale" ] && continue
  case " $(echo $before) " in *" $f "*) ;; *) echo "$f" ;; esac
done)
if [ -n "$left" ]; then
  rm -rf $left "$stale"
  echo "FAIL: the run (process $pid) left $left behind"
  exit 1
fi
if [ -e "$stale" ]; then
  rm -rf "$stale"
  echo "FAIL: the folder of a gone run was kept: $stale"
  exit 1
fi
echo "ok: no store folder left in $base"
