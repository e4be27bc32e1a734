#!/usr/bin/env bash
# The first start: with no settings file yet, the help window opens by
# itself beside the title (the two do not overlap, the title stays in sight)
# and the settings file is written, listing the stage keys; the help says how
# to quit. The second start finds the file and opens the title alone.
#
# Usage: first_start.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: first_start.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: first_start.sh <path-to-zappolo> <path-to-zappolo-sim>}
here=$(dirname "$0")
source "$here/lib/x_session.sh"
source "$here/lib/game.sh"
game_screens "$sim"
x_session_start 1280x1024x24 || fail "no X session"
settings=$(game_folder config)/settings.ini
[ ! -e "$settings" ] || fail "the session already has settings"

game_first_start=1
game_start "$zappolo" --scale 2
title=$(game_window Form4 20) || fail "no title window"
help=$(game_window help 20) || fail "no help window on the first start"
read -r tx ty tw th < <(geometry "$title")
read -r hx hy hw hh < <(geometry "$help")
if [ $((hx + hw)) -gt "$tx" ] && [ "$hx" -lt $((tx + tw)) ] && [ $((hy + hh)) -gt "$ty" ] && [ "$hy" -lt $((ty + th)) ]; then
  fail "the help ($hx,$hy ${hw}x$hh) covers the title ($tx,$ty ${tw}x$th)"
fi
[ -s "$settings" ] || fail "the first start wrote no settings file"
grep -qx 'key_lunge = Z' "$settings" || fail "the new settings file lists no stage keys: $(cat "$settings")"
shot "$help" "$X_SESSION_DIR/help.png" || fail "no picture of the help"
timeout 5 wmctrl -i -c "$title" || fail "cannot ask the window manager to close the title"
game_ended "closing the title"
[ ! -s "$X_SESSION_DIR/game.log" ] || fail "the first start said: $(cat "$X_SESSION_DIR/game.log")"

game_start "$zappolo" --scale 2
title=$(game_title)
! game_window_now help >/dev/null || fail "the help opened again on the second start"
timeout 5 wmctrl -i -c "$title" || fail "cannot ask the window manager to close the title"
game_ended "closing the title the second time"
echo "ok: the first start opened the help beside the title ($tx,$ty ${tw}x$th | $hx,$hy ${hw}x$hh) and wrote the settings; the second did not"
