#!/usr/bin/env bash
# One of the Linux game's real-window tests (tests/e2e) played by the Windows
# game in wine, in an X session of its own as that test makes it, with the
# user's folders fresh and named to the test (wine_session.sh).
#   e2e.sh DIR TEST LINUX_SIM   (DIR as wine_prefix.sh made it)
set -u
dir=$(realpath -m "${1:?usage: e2e.sh DIR TEST LINUX_SIM}")
source "$(dirname "$0")/wine_session.sh"
wine_fresh_user "$dir"
bash "$2" "$dir/zappolo" "$3"
status=$?
WINEPREFIX=$dir/prefix /usr/lib/wine/wineserver -k
exit $status
