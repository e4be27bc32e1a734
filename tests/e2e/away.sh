#!/usr/bin/env bash
# Suspend when away, in a real window manager: while the focus is on another
# program's window, or the help window is open, the stage stands still under
# the dimmed 一時停止 / Paused mark, its clock with it (the game's recorded
# time falls short of the wall clock's by the time away), and it goes on,
# drawn bright again, when the player is back. The window manager's close
# button then ends the game with status 0.
#
# Usage: away.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: away.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: away.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"

x_session_start 1280x1024x24 || fail "no X session"
rec=$X_SESSION_DIR/away.rec
started=$(now_ms)
game_start "$zappolo" --scale 2 --record "$rec"
title=$(game_title) || exit 1
timeout 5 xdotool key space
story=$(game_window Form1) || fail "no story"
wait_until 10 focused "$story" || fail "the story window did not get the focus"
timeout 5 xdotool key space  # Skip
stage=$(game_window Form2) || fail "no stage window"

# Two looks at the window `seconds` apart; true when nothing on it changed.
still_for() {
  shot "$stage" "$X_SESSION_DIR/a.png" && sleep "$1" && shot "$stage" "$X_SESSION_DIR/b.png" &&
    [ "$(compare -metric AE "$X_SESSION_DIR/a.png" "$X_SESSION_DIR/b.png" null: 2>&1)" = 0 ]
}
moving() { ! still_for 0.5; }
# The mark's panel: dark blue (0,0,64) in the middle of the stage.
mark_is() { shot "$stage" "$X_SESSION_DIR/m.png" && [ "$(colour_at "$X_SESSION_DIR/m.png" 210 190)" "$1" "#000040" ]; }
marked() { mark_is =; }
unmarked() { mark_is !=; }

# The stage opens on room 0 and counts its first room at its thirteenth
# step, where the opening scroll hands over to the main loop: the test goes
# away from a stage in play, once its status line reads as the runner draws
# it at that step.
printf 'key 32\nclick Command1\nticks 13\nshot %s 2\n' "$X_SESSION_DIR/room1.png" | "$sim" >/dev/null ||
  fail "zappolo-sim could not render the stage's first room"
status_line() { convert "$1" -crop 560x30+0+0 +repage "$2"; }
status_line "$X_SESSION_DIR/room1.png" "$X_SESSION_DIR/room1-status.png"
in_first_room() {
  shot "$stage" "$X_SESSION_DIR/s.png" && status_line "$X_SESSION_DIR/s.png" "$X_SESSION_DIR/s-status.png" &&
    [ "$(compare -metric AE "$X_SESSION_DIR/s-status.png" "$X_SESSION_DIR/room1-status.png" null: 2>&1)" = 0 ]
}
wait_until 20 in_first_room || fail "the stage never counted its first room"
# The enemies walk in.
wait_until 10 moving || fail "the stage stands still before anyone went away"

# --- Another program takes the focus. ---------------------------------------
xmessage -geometry +0+0 "another program" >/dev/null 2>&1 &
at_exit "x_session_end_process $!"
other=""
wait_until 10 bash -c "xdotool search --onlyvisible --class Xmessage >/dev/null" || fail "no other window"
other=$(xdotool search --onlyvisible --class Xmessage | head -1)
timeout 5 xdotool windowactivate --sync "$other" || fail "cannot focus the other window"
wait_until 5 marked || fail "away: no paused mark on the stage"
away_from=$(now_ms)
still_for 2 || fail "away: the stage moved while the player was in another window"
[ -n "${ZAPPOLO_E2E_KEEP_AWAY:-}" ] && shot root "$ZAPPOLO_E2E_KEEP_AWAY"
cp "$X_SESSION_DIR/b.png" "$X_SESSION_DIR/away.png"
# Covered and uncovered while away, the stage is drawn again just as it was:
# dimmed once, not twice.
read -r sx sy _ _ < <(geometry "$stage")
covering() { shot "$stage" "$X_SESSION_DIR/covered.png" && ! as_away "$X_SESSION_DIR/covered.png"; }
as_away() {
  differ=$(compare -metric AE "$X_SESSION_DIR/away.png" "$1" null: 2>&1)
  [ "$differ" = 0 ]
}
redrawn() { shot "$stage" "$X_SESSION_DIR/uncovered.png" && as_away "$X_SESSION_DIR/uncovered.png"; }
timeout 5 xdotool windowmove --sync "$other" "$((sx + 100))" "$((sy + 100))"
wait_until 10 covering || fail "away: the other window never covered the stage"
timeout 5 xdotool windowmove --sync "$other" 0 0
wait_until 10 redrawn || fail "away: uncovered, the stage shows other pixels than before ($differ)"
echo "away: the stage stands still under the paused mark"

# --- Back: it goes on, from where it stood. -----------------------------------
away_for=$(($(now_ms) - away_from))
timeout 5 xdotool windowactivate --sync "$stage" || fail "cannot focus the stage again"
wait_until 5 unmarked || fail "back: the paused mark stayed"
# Drawn whole again: the dimmed frame had half its brightness.
away_brightness=$(brightness "$X_SESSION_DIR/away.png")
undimmed() {
  shot "$stage" "$X_SESSION_DIR/back.png" &&
    [ "$(brightness "$X_SESSION_DIR/back.png")" -ge $((away_brightness * 3 / 2)) ]
}
wait_until 5 undimmed || fail "back: the stage is still dimmed ($(brightness "$X_SESSION_DIR/back.png") of 1000, away $away_brightness)"
still_for 1 && fail "back: the stage still stands still"
echo "back: the stage plays on"

# --- The help window suspends too. --------------------------------------------
timeout 5 xdotool key F1
wait_until 5 bash -c '[ "$(xdotool getwindowfocus)" != '"$stage"' ]' || fail "help: no help window took the focus"
help=$(xdotool getwindowfocus)
# It opens over the stage's middle: moved aside, the mark shows.
timeout 5 xdotool windowmove "$help" 1000 900
wait_until 5 marked || fail "help: no paused mark while the help is open"
still_for 1 || fail "help: the stage moved while the help was open"
timeout 5 xdotool key Escape
wait_until 5 unmarked || fail "help closed: the paused mark stayed"
echo "help: the stage stands still while it is open"

# --- The window manager's close button ends the game with status 0. -----------
timeout 5 wmctrl -i -c "$stage" || fail "cannot ask the window manager to close the stage"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 5 s after its window was closed"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "closed by the window manager, the game exited with status $status"
# Its clock stood still while the player was away: the game's own time,
# to its end line, is short of the wall clock's by at least the time away.
ran=$(($(now_ms) - started))
game_time=$(awk '$2 == "end" {print $1}' "$rec")
echo "the game ran ${ran} ms, ${away_for} ms of them away; its clock counted ${game_time:-no} ms"
[ -n "$game_time" ] && [ "$game_time" -le $((ran - away_for + 500)) ] ||
  fail "the game's clock went on while the player was away (${game_time:-no end line} ms of ${ran} ms, ${away_for} ms away)"
echo "PASS: away and back, help open, and the close button (status 0)"
