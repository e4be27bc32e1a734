#!/usr/bin/env bash
# The Windows game keeps its settings where Windows keeps a user's roaming
# program data: --help names %APPDATA%\zappolo\settings.ini, and F11 (full
# screen, which the settings remember) writes that very file, whole; the
# help names nothing of Linux's (XDG folders, signals, X11).
#
# Usage: settings.sh DIR LINUX_SIM   (DIR as wine_prefix.sh made it)
set -u
dir=${1:?usage: settings.sh DIR LINUX_SIM}
sim=${2:?usage: settings.sh DIR LINUX_SIM}
here=$(dirname "$0")
source "$here/../e2e/lib/x_session.sh"
source "$here/../e2e/lib/game.sh"
source "$here/wine_session.sh"

wine_session_start "$dir" || fail "no X session"
user=$(id -un)
file=$dir/prefix/drive_c/users/$user/AppData/Roaming/zappolo/settings.ini
rm -f "$file"
help=$("$dir/zappolo" --help | tr -d '\r')
grep -qxF "  C:\\users\\$user\\AppData\\Roaming\\zappolo\\settings.ini" <<<"$help" ||
  fail "--help does not name the roaming settings file: $help"
# Nor what Windows does not have: the XDG folders, signals, X11 and Wayland.
! grep -nE 'XDG_|SIG[A-Z]|signal|x11|[Ww]ayland' <<<"$help" || fail "--help names what only Linux has"
game_screens "$sim"
game_start "$dir/zappolo" --scale 2
title=$(game_title) || exit 1
timeout 5 xdotool key F11
wait_until 10 grep -qs '^fullscreen = true$' "$file" || fail "F11 did not write fullscreen = true to $file"
leftovers=$(find "$(dirname "$file")" -mindepth 1 ! -name settings.ini)
[ -z "$leftovers" ] || fail "the safe save left files behind: $leftovers"
echo "PASS: --help names %APPDATA%\\zappolo\\settings.ini and F11 wrote it: $(tr '\n' ' ' <"$file")"
