#!/usr/bin/env bash
# One of the Linux game's real-window tests (tests/e2e) played by the Windows
# game in wine, in an X session of its own as that test makes it, once no
# wine server of the tests' prefix is left (it keeps the display it started
# with) and with no settings left by another test.
#   e2e.sh DIR TEST LINUX_SIM   (DIR as wine_prefix.sh made it)
set -u
dir=${1:?usage: e2e.sh DIR TEST LINUX_SIM}
server=/usr/lib/wine/wineserver
WINEPREFIX=$dir/prefix "$server" -w
rm -rf "$dir/prefix/drive_c/users/$(id -un)/AppData/Roaming/zappolo"
bash "$2" "$dir/zappolo" "$3"
status=$?
WINEPREFIX=$dir/prefix "$server" -k
exit $status
