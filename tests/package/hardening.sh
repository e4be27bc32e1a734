#!/usr/bin/env bash
# The packaged game is built with Debian's standard hardening and the
# project's own -Werror together: every compile in the build log carries both,
# and hardening-check finds PIE, the stack protector, fortified functions,
# RELRO and immediate binding in the shipped binary. (Debian 12's flags have no
# control-flow protection, so that one is not asked for.)
#
# Usage: hardening.sh <folder-with-the-package> <version> [<architecture>]
set -u
dist=${1:?usage: hardening.sh <folder-with-the-package> <version> [<architecture>]}
version=${2:?usage: hardening.sh <folder-with-the-package> <version> [<architecture>]}
arch=${3:-$(dpkg --print-architecture)}
fail() {
  echo "FAIL: $*"
  exit 1
}
source "$(dirname "$0")/built.sh"
deb=$(built_file "$dist" "$version" "$arch" .deb) || exit 1
log=$(built_file "$dist" "$version" "$arch" .build) || exit 1

# /usr/bin/c++ natively, /usr/bin/aarch64-linux-gnu-g++ and the like across.
compile_lines=$(grep -E -- '^/usr/bin/([a-z0-9_]+-)*[cg]\+\+ .* -c ' "$log")
compiles=$(grep -c . <<<"$compile_lines")
[ "$compiles" -gt 0 ] || fail "the build log shows no compile"
for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Werror; do
  without=$(grep -c -v -- " $flag " <<<"$compile_lines")
  [ "$without" -eq 0 ] || fail "$without of $compiles compiles lack $flag"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked" || fail "cannot unpack $deb"
hardening-check --nocfprotection "$unpacked/usr/games/zappolo" || fail "hardening-check finds the packaged game unhardened"
echo "PASS: all $compiles compiles hardened with -Werror, and the packaged game hardened"
