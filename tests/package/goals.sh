#!/usr/bin/env bash
# What `make run` and `make test` install and build: run installs the game's
# goal alone and builds the game alone, test installs every goal its tests
# use; and a build with ZAPPOLO_TESTS=OFF configures with neither GoogleTest
# nor Python nor Google Benchmark to be found, and holds the game alone.
#
# Usage: goals.sh <source-dir>
set -u
src=${1:?usage: goals.sh <source-dir>}
fail() {
  echo "FAIL: $*"
  exit 1
}
# The install-deps line of a target, its goals sorted.
goals_of() {
  make -s -n -C "$src" "$1" 2>/dev/null | sed -n 's|^scripts/install-deps ||p' | tr ' ' '\n' | sort | tr '\n' ' '
}

run=$(goals_of run)
[ "$run" = "game " ] || fail "make run installs the goals '$run', not only 'game'"
plan=$(make -s -n -C "$src" run 2>/dev/null)
grep -q -- '-DZAPPOLO_TESTS=OFF' <<<"$plan" || fail "make run does not configure with ZAPPOLO_TESTS=OFF"
grep -q -- '--build .* --target zappolo$' <<<"$plan" || fail "make run builds more than the game"
tested=$(goals_of test)
for goal in game build test package; do
  [[ " $tested" == *" $goal "* ]] || fail "make test does not install the '$goal' goal (it installs '$tested')"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -S "$src" -B "$scratch" -G Ninja -DZAPPOLO_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log"; fail "ZAPPOLO_TESTS=OFF does not configure without the test tools"; }
programs=$(ninja -C "$scratch" -t targets all | sed -n 's/^\([a-z_-]*\): CXX_EXECUTABLE_LINKER.*/\1/p' | sort | tr '\n' ' ')
[ "$programs" = "zappolo " ] || fail "ZAPPOLO_TESTS=OFF builds the programs '$programs', not the game alone"
echo "PASS: make run installs and builds the game alone, make test installs the goals '$tested'; ZAPPOLO_TESTS=OFF needs no test tool"
