#!/usr/bin/env bash
# Closing a game window through the window manager (openbox's close, as the
# title bar's button does it) on each screen, several times over: the title,
# the story, the stage and the result screen, whose quit button ends the game
# too; and the title after the help window opened and closed many times. Each
# time the program ends at once with status 0 and says nothing: no handler
# runs after the end, nothing is left over, and no X error is reported for a
# window that closed (SDL wakes its own loop with messages to its newest
# window, which may close before the X server delivers one).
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
  give_keyboard "$1" || fail "the window $1 did not take the keyboard"
  timeout 5 xdotool key "$2" 2>/dev/null
}

by_window_manager() { timeout 5 wmctrl -i -c "$1"; }
by_space() { press "$1" space; }

# close_on SCREEN SETUP [HOW]: starts a game, runs SETUP to reach that
# screen's window, closes it HOW (by_window_manager unless told) and checks
# the end.
close_on() {
  local screen=$1 setup=$2 how=${3:-by_window_manager} id caption
  caption=${screen_caption[$1]}
  game_start "$zappolo" --scale 1
  $setup
  id=$(game_window "$screen" 40) || fail "$caption: the window never came"
  $how "$id" || fail "$caption: could not ask for the close $how"
  game_ended "the close of \"$caption\" $how"
  [ ! -s "$X_SESSION_DIR/game.log" ] || fail "$caption: the game said something on closing $how"
  echo "ok: closing \"$caption\" $how ends the program with status 0"
}

on_title() { :; }
# The help window is the newest window each time it closes, right after the
# key that closes it.
on_title_after_help() {
  local t h i
  t=$(game_window Form4 20) || fail "no title window"
  for i in $(seq 30); do
    press "$t" F1
    h=$(game_window help) || fail "F1 opened no help window (time $i)"
    press "$h" Escape
    wait_until 5 window_gone "$h" || fail "Escape left the help window open (time $i)"
  done
}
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

for round in $(seq "${ZAPPOLO_E2E_QUITS:-4}"); do
  close_on Form4 on_title
  close_on Form1 on_story
  close_on Form2 on_stage
done
close_on Form4 on_title_after_help
close_on Form3 on_result
close_on Form3 on_result by_space
echo "PASS: the window manager's close ends the game on every screen, time after time, and so does the quit button"
