#!/usr/bin/env bash
# make install and make uninstall on a staged tree: the build installed under
# DESTDIR with prefix /usr puts exactly the files the layout names there, the
# game stripped; scripts/uninstall then removes them all and nothing else.
#
# Usage: install_tree.sh <build-dir>
set -u
build=${1:?usage: install_tree.sh <build-dir>}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/layout.sh"
fail() {
  echo "FAIL: $*"
  exit 1
}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null || fail "cmake --install failed"
# The install tree holds what the layout says and nothing more.
diff <(layout_files "$stage/usr" bin "" | sort) <(find "$stage" ! -type d | sort) ||
  fail "the installed files differ from the layout (< expected, > installed)"
readelf -S "$stage/usr/bin/zappolo" | grep -q '\.debug_info' && fail "the installed game keeps its debug information"

# A file of someone else's beside ours must survive the uninstall.
echo "[Desktop Entry]" >"$stage/usr/share/applications/other.desktop"
DESTDIR=$stage bash "$here/../../scripts/uninstall" "$build" /usr >/dev/null || fail "scripts/uninstall failed"
left=$(find "$stage" ! -type d)
[ "$left" = "$stage/usr/share/applications/other.desktop" ] || fail "after uninstall the stage holds: ${left:-nothing}"
echo "PASS: make install puts the $(layout_files /usr bin "" | wc -l) files of the layout in place, make uninstall takes exactly those away"
