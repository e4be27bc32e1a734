#!/usr/bin/env bash
# lintian on the built package (the .changes: the .deb, its debug symbols and
# the build record), failing on any error or warning. A tag we keep must be
# overridden in debian/zappolo.lintian-overrides with a comment saying why.
#
# Usage: lintian.sh <folder-with-the-package> <version> [<architecture>]
set -u
dist=${1:?usage: lintian.sh <folder-with-the-package> <version> [<architecture>]}
version=${2:?usage: lintian.sh <folder-with-the-package> <version> [<architecture>]}
arch=${3:-$(dpkg --print-architecture)}
source "$(dirname "$0")/built.sh"
changes=$(built_file "$dist" "$version" "$arch" .changes) || exit 1
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/install-deps package)"; exit 1; }

# Info tags and overridden ones are shown too, so the log tells everything.
lintian --fail-on error,warning --info --show-overrides "$changes" 2>&1 |
  grep -v '^running with root privileges is not recommended!$'
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || { echo "FAIL: lintian found errors or warnings (status $status)"; exit 1; }
echo "PASS: lintian finds no error and no warning in ${changes##*/}"
