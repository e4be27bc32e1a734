#!/usr/bin/env bash
# make package from a plain source tree (an unpacked tarball: no .git, maybe
# no git at all) copies the same files as from a checkout, leaving out what
# builds leave in the tree, and reads the version from the changelog alone.
#
# Usage: source_tree.sh <source-dir>
set -u
src=${1:?usage: source_tree.sh <source-dir>}
fail() {
  echo "FAIL: $*"
  exit 1
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/zappolo
mkdir "$tree"
"$src/scripts/package" --list >"$scratch/checkout" || fail "scripts/package --list failed in $src"
tr '\n' '\0' <"$scratch/checkout" | tar -C "$src" --null -T - -cf - | tar -C "$tree" -xf -
[ ! -e "$tree/.git" ] || fail "the copy holds .git"
# What a build, the page's tests and make package leave behind.
mkdir -p "$tree/build/CMakeFiles" "$tree/build-web" "$tree/dist/.build.x" "$tree/tests/web/node_modules/ws"
touch "$tree/build/CMakeFiles/a.o" "$tree/build-web/zappolo.wasm" "$tree/dist/zappolo_1_amd64.deb" \
  "$tree/dist/.build.x/log" "$tree/tests/web/node_modules/ws/index.js"
# A PATH without git, as on a machine that never installed it.
mkdir "$scratch/bin"
for tool in bash find sort tr dirname; do
  command -v "$tool" >/dev/null && [ -x "$(command -v "$tool")" ] && ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
PATH=$scratch/bin "$tree/scripts/package" --list >"$scratch/plain" 2>"$scratch/err" ||
  fail "scripts/package --list failed in a plain tree: $(cat "$scratch/err")"
diff "$scratch/checkout" "$scratch/plain" >"$scratch/diff" ||
  fail "a plain tree packs other files than the checkout (< checkout, > plain tree): $(cat "$scratch/diff")"
[ -s "$scratch/err" ] && fail "scripts/package said in a plain tree: $(cat "$scratch/err")"
cmake -S "$tree" -B "$scratch/cmake" -DZAPPOLO_TESTS=OFF >"$scratch/configure.log" 2>&1 ||
  fail "a plain tree does not configure: $(tail -5 "$scratch/configure.log")"
want=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
got=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$scratch/cmake/CMakeCache.txt")
[ "$got" = "$want" ] || fail "CMake's version is '$got', debian/changelog's '$want'"
echo "PASS: a plain source tree without git packs the checkout's $(wc -l <"$scratch/checkout") files, version $got"
