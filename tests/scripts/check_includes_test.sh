#!/bin/sh
# The include checker on small planted trees: a clean tree passes, and each kind of broken include
# fails and is named as file:line. Then the engine's own folders, copied, pass until a header of
# another folder's detail/ is planted in them.
# usage: check_includes_test.sh <scripts/check-includes> <source root>
set -u
check=$1
source_root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# put FILE INCLUDE...: writes FILE (under the tree) with one include line per argument.
put() {
    put_file=$tree/$1
    shift
    mkdir -p "$(dirname "$put_file")"
    : >"$put_file"
    for put_inc in "$@"; do printf '#include "%s"\n' "$put_inc" >>"$put_file"; done
}

make_clean_tree() {
    tree=$work/clean
    put engine/math/Vector.h
    put engine/core/detail/Store.h "engine/math/Vector.h"
    put engine/core/Object.cpp "engine/core/detail/Store.h" "detail/Store.h" "engine/math/Vector.h" "vector"
    put engine/core/platform/detail/Scheme.h
    put engine/core/platform/web/Fetch.cpp "engine/core/platform/detail/Scheme.h"
    put engine/render/Texture.h "engine/core/detail/../Object.h"
    put kit/Input.h "engine/render/Texture.h"
    put services/Sandbox.h "engine/core/Object.h"
    put game/Fight.cpp "kit/Input.h" "services/Sandbox.h"
    put tests/core/store_test.cpp "engine/core/detail/Store.h" "game/Fight.h"
    put tools/dump/dump.cpp "engine/core/platform/detail/Scheme.h"
}

# A fresh copy of the clean tree in $work/tree.
clean_tree() {
    rm -rf "$work/tree"
    cp -R "$work/clean" "$work/tree"
    tree=$work/tree
}

make_clean_tree

clean_tree
out=$(sh "$check" --root "$tree" 2>&1) || fail "clean tree: exit $? ($out)"
echo "$out" | grep -q '  game -> kit: 1' || fail "clean tree: the table misses 'game -> kit: 1' ($out)"

# file | include | what the report must say
cases='
engine/render/Frame.cpp|engine/core/detail/Store.h|engine/render/Frame.cpp:1: includes engine/core/detail/Store.h, a detail/ header private to engine/core/
engine/render/Near.cpp|../core/detail/Store.h|engine/render/Near.cpp:1: includes engine/core/detail/Store.h, a detail/ header private to engine/core/
engine/core/Loop.cpp|engine/core/platform/detail/Scheme.h|engine/core/Loop.cpp:1: includes engine/core/platform/detail/Scheme.h, a detail/ header private to engine/core/platform/
app/main.cpp|engine/core/detail/Store.h|app/main.cpp:1: includes engine/core/detail/Store.h, a detail/ header private to engine/core/
engine/core/Draw.cpp|engine/render/Texture.h|engine/core/Draw.cpp:1: includes engine/render/Texture.h: engine/core stands below engine/render
kit/Ads.cpp|game/Fight.h|kit/Ads.cpp:1: includes game/Fight.h: kit stands below game
kit/Pump.cpp|services/Sandbox.h|kit/Pump.cpp:1: includes services/Sandbox.h: kit and services share a floor
engine/net/Socket.cpp|engine/core/Object.h|engine/net/Socket.cpp: belongs to no floor
'
echo "$cases" | while IFS='|' read -r file inc expected; do
    [ -n "$file" ] || continue
    clean_tree
    put "$file" "$inc"
    if out=$(sh "$check" --root "$tree" 2>&1); then
        echo "FAIL: $file including $inc passed"
        echo x >>"$work/failed"
    elif ! echo "$out" | grep -qF "$expected"; then
        echo "FAIL: $file including $inc: no line '$expected' in:"
        echo "$out"
        echo x >>"$work/failed"
    fi
done
[ -f "$work/failed" ] && failures=$((failures + $(wc -l <"$work/failed")))

put kit/Pump.cpp "services/Sandbox.h"
sh "$check" --list --root "$tree" >/dev/null 2>&1 || fail "--list on a tree that breaks the floors: exit $?"

# The engine as it is: clean, until a planted include reaches into another folder's detail/.
tree=$work/real
mkdir -p "$tree"
cp -R "$source_root/engine" "$tree/engine"
out=$(sh "$check" --root "$tree" 2>&1) || fail "the engine's own folders break the floors: $out"
detail=$(cd "$tree" && find engine/render/detail -name '*.h' | head -n 1)
put engine/ui/Planted.cpp "$detail"
out=$(sh "$check" --root "$tree" 2>&1) && fail "a planted include of $detail passed"
echo "$out" | grep -qF "engine/ui/Planted.cpp:1: includes $detail" || fail "the planted include is not named: $out"

[ "$failures" = 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "check-includes: all checks passed"
