#!/usr/bin/env bash
# A held key presses a button once: Space held for 1.5 s on the title starts
# the story and leaves it playing (its repeats used to press Skip at once).
#
# Usage: held_keys.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: held_keys.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: held_keys.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"

x_session_start 1280x1024x24 || fail "no X session"
# Xvfb repeats a held key as a desktop does: after 660 ms, 25 times a second.
game_start "$zappolo" --scale 2
game_title >/dev/null || exit 1

timeout 5 xdotool keydown space
sleep 1.5
timeout 5 xdotool keyup space
story=$(game_window Form1) || fail "holding Space did not start the story"
# Skipped, the story would hand over to the stage within about a second.
sleep 3
game_window_now Form1 >/dev/null || fail "the story window went: the held Space pressed Skip"
echo "PASS: Space held for 1.5 s starts the story once and leaves it playing"
