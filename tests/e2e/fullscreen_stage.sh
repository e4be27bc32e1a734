#!/usr/bin/env bash
# The stage in full screen, in a real window manager: the frame sits in the
# middle of the screen, and every step shows its changes where they are
# drawn. What the screen shows after the enemies walked in, step by step, is
# what a whole repaint shows of the same moment (the game paused).
#
# Usage: fullscreen_stage.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: fullscreen_stage.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: fullscreen_stage.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"

x_session_start 1920x1080x24 || fail "no X session"
# The stage at scale 6 (279 x 175 pixels at scale 1 fit 6 times in 1080):
# 1674 x 1050 in the middle of the screen.
frame_shot() { shot root "$X_SESSION_DIR/screen.png" && convert "$X_SESSION_DIR/screen.png" -crop 1674x1050+123+15 +repage "$1"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
game_start "$zappolo" --fullscreen
title=$(game_title) || exit 1
timeout 5 xdotool key space
story=$(game_window Form1) || fail "no story"
wait_until 10 focused "$story" || fail "the story window did not get the focus"
timeout 5 xdotool key space # Skip
stage=$(game_window Form2) || fail "no stage window"
wait_until 10 focused "$stage" || fail "the stage window did not get the focus"
# The room scroll, and the enemies walk in: steps of small changes, each
# drawn where it lies; the pause comes once the frame is seen changing.
moving() { frame_shot "$X_SESSION_DIR/a.png" && sleep 0.3 && frame_shot "$X_SESSION_DIR/b.png" && ! same "$X_SESSION_DIR/a.png" "$X_SESSION_DIR/b.png"; }
wait_until 10 moving || fail "the stage does not move"

# Paused, the stage stands still from the next step on. A press that lands
# in the room's scroll, where the main loop is off, switches the loop on
# beside it instead, and the stage goes on: then A is pressed again, once
# the scroll is over, up to three presses in all.
standing() { frame_shot "$X_SESSION_DIR/a.png" && sleep 0.3 && frame_shot "$X_SESSION_DIR/steps.png" && same "$X_SESSION_DIR/a.png" "$X_SESSION_DIR/steps.png"; }
for press in 1 2 3; do
  timeout 5 xdotool key a
  wait_until 5 standing && break
  [ "$press" = 3 ] && fail "the paused stage does not stand still"
done

# Away and back: the whole frame is drawn and shown again, as it stands.
# The mark's panel (0,0,64) lies in the middle of the screen while away.
marked() { shot root "$X_SESSION_DIR/m.png" && [ "$(colour_at "$X_SESSION_DIR/m.png" 960 540)" = "#000040" ]; }
xmessage -geometry +0+0 "another program" >/dev/null 2>&1 &
at_exit "x_session_end_process $!"
wait_until 10 bash -c "xdotool search --onlyvisible --class Xmessage >/dev/null" || fail "no other window"
other=$(xdotool search --onlyvisible --class Xmessage | head -1)
timeout 5 xdotool windowactivate --sync "$other" || fail "cannot focus the other window"
wait_until 5 marked || fail "away: no paused mark"
timeout 5 xdotool windowactivate --sync "$stage" || fail "cannot focus the stage again"
shows_steps() { frame_shot "$X_SESSION_DIR/whole.png" && same "$X_SESSION_DIR/steps.png" "$X_SESSION_DIR/whole.png"; }
if ! wait_until 5 shows_steps; then
  [ -n "${ZAPPOLO_E2E_KEEP_FULLSCREEN_STAGE:-}" ] && cp "$X_SESSION_DIR/steps.png" "$ZAPPOLO_E2E_KEEP_FULLSCREEN_STAGE"
  fail "the steps left other pixels on the screen than a whole repaint shows" \
    "($(compare -metric AE "$X_SESSION_DIR/steps.png" "$X_SESSION_DIR/whole.png" null: 2>&1))"
fi
echo "PASS: in full screen, every step shows its changes where they are drawn"
