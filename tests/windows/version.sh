#!/usr/bin/env bash
# zappolo.exe --version in wine says what the Linux game says (Windows ends
# the console's line with "\r\n").
#   version.sh DIR LINUX_ZAPPOLO   (DIR as wine_prefix.sh made it)
set -euo pipefail
windows=$("$1/zappolo" --version </dev/null | tr -d '\r')
linux=$("$2" --version </dev/null)
[ "$windows" = "$linux" ] || { echo "FAIL: zappolo.exe --version says '$windows', the Linux game '$linux'" >&2; exit 1; }
echo "PASS: zappolo.exe --version: $windows"
