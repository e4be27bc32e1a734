#!/usr/bin/env bash
# The player's own stage keys in real windows. With key_lunge = space and
# key_pause = P in the settings, Space still presses the title's and the
# story's buttons, and on the stage Space and P reach the game as the
# design's Z and A: the recording holds 90 and 65, never 32 or 80, and Z,
# whose job went to Space, is any other key there (a code from 256 up). A
# third line binding P again is refused on standard error naming both, and
# leaves the walk on Left. The recording replays headless to its end.
#
# Usage: own_keys.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: own_keys.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: own_keys.sh <path-to-zappolo> <path-to-zappolo-sim>}
here=$(dirname "$0")
source "$here/lib/x_session.sh"
source "$here/lib/game.sh"
game_screens "$sim"
x_session_start 1280x1024x24 || fail "no X session"
work=$X_SESSION_DIR
rec=$work/keys.rec
mkdir -p "$(game_folder config)"
printf 'key_lunge = space\nkey_pause = P\nkey_left = p\n' >"$(game_folder config)/settings.ini"

key() { timeout 5 xdotool key "$@" 2>/dev/null; }
# Waits for the window of screen $1 and gives it the keyboard.
take() {
  win=$(game_window "$1" 60) || fail "no window of $1"
  timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || true
  wait_until 5 focused "$win" || fail "the window of $1 did not get the focus"
}

game_start "$zappolo" --scale 2 --record "$rec"
game_title >/dev/null
refused='line 3: key_left = p: P はもう「一時停止・再開」のキーです / P is already the key to pause'
wait_until 5 grep -qF "$refused" "$work/game.log" || fail "the conflict was not said as: $refused"

key space  # the title's focused button
take Form1
key space  # Skip
take Form2
# Each press is written as it reaches the game, so the order is the recording's.
stage_keys() { grep -E '^[0-9]+ key Form2 ' "$rec" | awk '{print $4}' | tr '\n' ' '; }
key space
wait_until 10 bash -c "grep -qE '^[0-9]+ key Form2 90( |\$)' '$rec'" || fail "Space did not reach the stage as Z (90): $(stage_keys)"
key p
wait_until 10 bash -c "grep -qE '^[0-9]+ key Form2 65( |\$)' '$rec'" || fail "P did not reach the stage as A (65): $(stage_keys)"
key p z Left
wait_until 10 bash -c "grep -qE '^[0-9]+ key Form2 37( |\$)' '$rec'" || fail "Left did not reach the stage: $(stage_keys)"
timeout 5 wmctrl -i -c "$win" || fail "cannot ask the window manager to close the stage"
game_ended "closing the stage"

[ "$(stage_keys)" = "90 65 65 346 37 " ] || fail "the stage received $(stage_keys), not 90 65 65 346 37"
"$sim" --replay "$rec" >"$work/replay.out" 2>"$work/replay.err" || fail "the recording does not replay: $(cat "$work/replay.err")"
echo "ok: Space and P reached the stage as Z and A, Z as any other key; the conflict was said; the recording replays"
