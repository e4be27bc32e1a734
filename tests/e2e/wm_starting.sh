#!/usr/bin/env bash
# The title window opens under a window manager still busy starting. openbox
# 3.6 announces itself on the root window, then loads its theme, menus and
# keys; a map request that comes meanwhile it reads into a queue of its own,
# and its loop wakes only for new bytes from the server, so it maps that
# window only when some later event reaches it. SDL alone would wait for the
# map for ever; the game asks again while its window is not mapped.
#
# gdb holds openbox where it has announced itself but does not yet listen
# (libobt's xqueue_listen) until the game has asked for its title window to
# be mapped and waits; then openbox goes on, and the window must open and
# take the focus.
#
# Usage: wm_starting.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: wm_starting.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: wm_starting.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"
for tool in gdb openbox; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps test)"
done

# A bare server: the window manager is started here, held.
X_SESSION_WM=none x_session_start 1280x1024x24 || fail "no X session"
held=$X_SESSION_DIR/held go=$X_SESSION_DIR/go
mkdir -p "$X_SESSION_DIR/home"
HOME=$X_SESSION_DIR/home gdb -q -batch -ex 'set breakpoint pending on' -ex 'break xqueue_listen' -ex run \
  -ex "python open('$X_SESSION_DIR/wm.pid', 'w').write(str(gdb.selected_inferior().pid))" \
  -ex "shell touch '$held'; while [ ! -e '$go' ]; do sleep 0.05; done" \
  -ex delete -ex detach -ex quit --args openbox --sm-disable >"$X_SESSION_DIR/wm.log" 2>&1 &
gdb_pid=$!
at_exit "x_session_end_process $gdb_pid"
# Whatever happens, gdb lets go; openbox ends with the test.
at_exit "touch '$go'; [ -s '$X_SESSION_DIR/wm.pid' ] && x_session_end_process \$(cat '$X_SESSION_DIR/wm.pid')"
wait_until 60 test -e "$held" || fail "openbox did not come to where it starts to listen: $(cat "$X_SESSION_DIR/wm.log")"
timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
  fail "openbox was held before it announced itself"

game_start "$zappolo"
# The game sets the window's icon just before it asks for the map, and then
# waits for the map: asleep, past the icon, it has asked.
title_asked() {
  local id
  for id in $(timeout 5 xdotool search --pid "$game_pid" 2>/dev/null); do
    [ "$(caption_of "$id")" = "${screen_caption[Form4]}" ] &&
      timeout 5 xprop -id "$id" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (' &&
      [ "$(awk '{print $3}' "/proc/$game_pid/stat" 2>/dev/null)" = S ] && return 0
  done
  return 1
}
wait_until 30 title_asked || fail "the title window did not ask to be mapped"
touch "$go"
title=$(game_title) || exit 1
echo "PASS: the title window ($title) opened and took the focus under an openbox that got its map request while starting"
