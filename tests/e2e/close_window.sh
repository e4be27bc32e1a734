#!/usr/bin/env bash
# Closing a game window through the window manager (openbox's close, as the
# title bar's button does it) on each screen: the title, the story, the stage
# and the result screen. Each time the program ends at once with status 0 and
# says nothing: no handler runs after the end and nothing is left over.
#
# Usage: close_window.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: close_window.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: close_window.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"
for tool in xdotool wmctrl; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps test)"
done
x_session_start 1280x1024x24 || fail "no X session"

# A key press on that window the way a player makes it: focus, then the key.
press() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  timeout 5 xdotool key "$2" 2>/dev/null
}

# close_on CAPTION SETUP: starts a game, runs SETUP to reach the window with
# that caption, asks the window manager to close it and checks the end.
close_on() {
  local screen=$1 setup=$2 id status caption
  caption=${screen_caption[$1]}
  game_start "$zappolo" --scale 1
  $setup
  id=$(game_window "$screen" 40) || fail "$caption: the window never came"
  timeout 5 wmctrl -i -c "$id" || fail "$caption: wmctrl could not ask for the close"
  wait_until 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "$caption: still running 10 s after the close"
  wait "$game_pid"
  status=$?
  [ "$status" -eq 0 ] || fail "$caption: status $status after the close"
  [ ! -s "$X_SESSION_DIR/game.log" ] || fail "$caption: the game said something on closing"
  echo "ok: closing \"$caption\" ends the program with status 0"
}

on_title() { :; }
on_story() {
  local t
  t=$(game_window Form4 20) || fail "no title window"
  press "$t" space
}
on_stage() {
  local s
  on_story
  s=$(game_window Form1 20) || fail "no story window"
  press "$s" space  # Skip
}
# Standing still on the stage, the man loses every life; the result follows.
on_result() { on_stage; }

close_on Form4 on_title
close_on Form1 on_story
close_on Form2 on_stage
close_on Form3 on_result
echo "PASS: the window manager's close ends the game on every screen"
