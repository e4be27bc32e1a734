#!/usr/bin/env bash
# A slowed game in a real window. With speed = 50 in the settings, a game
# played for some seconds of the player's time is recorded as half as many
# of the game's own, and says its speed in its header; zappolo --replay plays
# it back at the pace it was played at, twice its recorded time; --speed on
# the command line goes before the setting. The bounds are wide (a loaded
# machine delays keys and closes): they tell half the pace from the whole.
#
# Usage: speed.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: speed.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: speed.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"
x_session_start 1280x1024x24 || fail "no X session"
work=$X_SESSION_DIR
rec=$work/slow.rec

# The game's clock must not stand still for a window change that takes the
# focus for a moment: this measures the pace alone.
mkdir -p "$(game_folder config)"
printf 'speed = 50\nsuspend_when_away = false\n' >"$(game_folder config)/settings.ini"

game_start "$zappolo" --scale 1 --record "$rec"
title=$(game_title)
# The game took the Space and the close somewhere between these readings:
# its time played is at most from before the key to after its end, and at
# least from the key sent to the close sent, less what delays the key.
before_key=$(now_ms)
timeout 5 xdotool key space 2>/dev/null || fail "could not press Space"
key_sent=$(now_ms)
sleep 8
story=$(game_window Form1 5) || fail "no story window 8 s into a half-speed game"
close_sent=$(now_ms)
timeout 5 wmctrl -i -c "$story" || fail "could not close the story window"
game_ended "the story window closed"
played=$(($(now_ms) - before_key)) played_at_least=$((close_sent - key_sent))

sed -n 3p "$rec" | grep -qx "speed 50" || fail "the recording's header does not say its speed: $(head -4 "$rec")"
key_at=$(awk '$2 == "key" && $3 == "Form4" && $4 == 32 {print $1; exit}' "$rec")
end_at=$(awk '$2 == "end" {print $1}' "$rec")
[ -n "$key_at" ] && [ -n "$end_at" ] || fail "the recording has no Space on the title or no end line"
span=$((end_at - key_at))
echo "played ${played_at_least} to ${played} ms of the player's time; the recording spans ${span} ms of the game's"
[ $((span * 10)) -ge $((played_at_least * 3)) ] && [ $((span * 10)) -le $((played * 6)) ] ||
  fail "a half-speed game's ${played_at_least} to ${played} ms came out as ${span} ms of game time"
"$sim" --replay "$rec" >/dev/null 2>"$work/sim.err" || fail "zappolo-sim --replay: $(cat "$work/sim.err")"

# In the window, at the pace it was played at: it ends by itself (the game
# ended when its window closed), no sooner than twice its recorded time.
replay_started=$(now_ms)
game_start "$zappolo" --scale 1 --replay "$rec"
wait_until 90 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the replay did not end within 90 s"
wait "$game_pid"
status=$?
replayed=$(($(now_ms) - replay_started))
[ "$status" -eq 0 ] || fail "zappolo --replay exited with status $status"
echo "replayed ${end_at} ms of the game's time in ${replayed} ms"
[ $((replayed * 10)) -ge $((end_at * 17)) ] && [ "$replayed" -le $((end_at * 2 + 20000)) ] ||
  fail "the replay took ${replayed} ms for ${end_at} ms of a half-speed game"

# The command line's speed goes before the setting's.
game_start "$zappolo" --scale 1 --speed 75 --record "$work/three_quarters.rec"
game_title >/dev/null
kill -TERM "$game_pid"
wait "$game_pid"
sed -n 3p "$work/three_quarters.rec" | grep -qx "speed 75" ||
  fail "--speed 75 over speed = 50: $(head -4 "$work/three_quarters.rec")"

echo "PASS: a half-speed game records half the player's time, says so, and replays at its own pace"
