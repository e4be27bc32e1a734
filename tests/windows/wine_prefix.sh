#!/usr/bin/env bash
# Sets up what the Windows tests share: the zip unpacked, a wine prefix of
# their own (so nothing of the user's wine is touched) and two wrappers that
# run the unpacked programs in it, DIR/zappolo and DIR/zappolo-sim.
#   wine_prefix.sh DIR ZIP
set -euo pipefail
dir=$(realpath -m "$1")
zip=$(realpath "$2")
# Debian's wine64 package: the 64-bit loader itself (the wine command asks
# for wine32 as well) and its server.
loader=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver
[ -x "$loader" ] && [ -x "$server" ] || { echo "wine64 is not installed (scripts/install-deps windows)" >&2; exit 1; }
rm -rf "$dir" && mkdir -p "$dir"
(cd "$dir" && cmake -E tar xf "$zip")
game=$(find "$dir" -mindepth 1 -maxdepth 1 -type d -name 'zappolo-*-windows-x64')
[ -n "$game" ] || { echo "no zappolo-*-windows-x64 folder in $zip" >&2; exit 1; }
# No Mono or Gecko is offered to install.
export WINEPREFIX=$dir/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$loader" wineboot --init >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log" >&2; exit 1; }
"$server" -w
# Wine links the user's Desktop, Documents, Pictures and the like to the real
# home: folders of the prefix instead, so that what the game writes there (a
# screenshot) stays inside the tests' own files.
for link in "$WINEPREFIX/drive_c/users/$(id -un)"/*; do
  [ -L "$link" ] || continue
  rm "$link" && mkdir "$link"
done
for exe in zappolo zappolo-sim; do
  cat >"$dir/$exe" <<WRAPPER
#!/bin/sh
# $exe.exe from the zip, in the tests' own wine prefix.
WINEPREFIX='$dir/prefix' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' exec '$loader' '$game/$exe.exe' "\$@"
WRAPPER
  chmod +x "$dir/$exe"
done
echo "wine prefix ready in $dir; the game unpacked in $game"
