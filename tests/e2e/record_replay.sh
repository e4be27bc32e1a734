#!/usr/bin/env bash
# A live game recorded in a real window and played back. xdotool plays: the
# title by Space, the story cut short by a click on Skip, the stage walked by
# keys and by the steering strip, lunges by Z and the left button, a stall by
# X, a pause by A and one by the pause strip, then standing still to game
# over and the result screen, where the quit button ends the program. Then:
#   - zappolo-sim --replay replays it with every digest matching, to the score,
#     stage and lives the live game wrote at its end;
#   - a copy taken on the result screen (the file as a kill would leave it)
#     replays up to there, is reported truncated, and shows the result screen;
#   - zappolo --replay plays it back in the window: paused it stands still,
#     and at four times the pace it runs to the end by itself;
#   - with record_games in the settings, a game is kept in the state folder.
#
# Usage: record_replay.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u

zappolo=${1:?usage: record_replay.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: record_replay.sh <path-to-zappolo> <path-to-zappolo-sim>}
here=$(dirname "$0")
source "$here/lib/x_session.sh"
source "$here/lib/game.sh"
game_screens "$sim"

for tool in xdotool xprop import compare; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xdotool, x11-utils, imagemagick)"
done
[ -x "$sim" ] || fail "no zappolo-sim executable at $sim"

x_session_start 1280x1024x24 || fail "no X session"
work=$X_SESSION_DIR
rec=$work/live.rec

# Scale 2: a design pixel is two window pixels, twips / 15 * 2.
game_start "$zappolo" --scale 2 --record "$rec"

# Waits for the window captioned $1 and gives it the keyboard.
take() {
  win=$(game_window "$1" 60) || fail "no window of $1 captioned \"${screen_caption[$1]}\""
  timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || true
}
# Through the server's keyboard to the focused window: a key sent to the
# window itself loses its release when the press closes the window, and the
# server then holds the key down, repeating it into the next screens.
key() { timeout 5 xdotool key "$@" 2>/dev/null; }
# Clicks button $1 at design pixel $2,$3 of the window.
click_at() { timeout 5 xdotool mousemove --window "$win" $(($2 * 2)) $(($3 * 2)) click "$1"; }
steer_to() { timeout 5 xdotool mousemove --window "$win" $(($1 * 2)) 30; }

take Form4
key space
take Form1
sleep 1
click_at 1 248 16  # Skip
take Form2
sleep 1.5  # the opening scroll
timeout 5 xdotool keydown --window "$win" Right
sleep 1.2  # held: the key repeats
timeout 5 xdotool keyup --window "$win" Right
key z
sleep 0.8
steer_to 200  # walk right by the strip
sleep 0.6
click_at 1 200 30  # a lunge by the left button
sleep 0.8
key x  # into a stall, or out of one
sleep 0.6
key x
sleep 0.6
key a  # pause ...
sleep 0.8
key a  # ... and on
sleep 0.4
click_at 1 100 56  # the pause strip: pause ...
sleep 0.8
click_at 1 100 56  # ... and on
# Whether the first X found a free stall depends on how far he had walked, so
# the two may have left him inside one, where no enemy reaches him. The game
# as recorded so far, replayed headless, says where he is once no step into
# or out of a stall is under way or asked for: if inside, out he comes.
# His act tells it, not his picture: the dark half of the blink after a hit
# shows no picture as a stall does, and an X then would step him in.
wait_until 10 bash -c "[ \$(grep -cE ' key Form2 88( |$)' '$rec') -ge 2 ]" || fail "the game did not take both X presses"
man_now() {
  cp "$rec" "$work/so_far.rec"
  man=$("$sim" --replay "$work/so_far.rec" 2>/dev/null | python3 -c '
import json, sys
s = json.load(sys.stdin)
v = s["vars"] if s["screen"] == "Form2" else {}
act = v.get("Act", 200)
# Act counts 0 to 2 stepping in, holds at 3 inside, and counts 6 to 8
# stepping out; from there on he is out (lunging, knocked back or walking).
print("moving" if v.get("Action", 0) or act < 9 and act != 3 else "hidden" if act == 3 else "out")')
  [ "$man" != moving ]
}
wait_until 10 man_now || fail "the man was still stepping into or out of a stall 10 s on"
[ "$man" = hidden ] && { echo "he was left in a stall: X lets him out"; key x; }
key Down  # stand still until the last life is gone
take Form3
sleep 1.5
cp "$rec" "$work/killed.rec"  # the file as it stands, as a kill would leave it
# A game with points opened the best-scores window, which took the
# keyboard; SDL lets the click that hands a window the focus go by, so the
# result window has it back first.
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || true
wait_until 5 focused "$win" || fail "the result window did not take the keyboard back"
sleep 0.2
click_at 1 152 204  # quit
wait_until 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the quit button did not end the program"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "zappolo --record exited with status $status"
echo "recorded: $(wc -c <"$rec") bytes, $(wc -l <"$rec") lines, $(awk '$2 != "timer" && $1 ~ /^[0-9]+$/ && NF > 2' "$rec" | wc -l) input events"

for event in " key Form4 32" " click Form1 Command1" " repeat Form2 39" " key Form2 90" " key Form2 88" \
  " key Form2 65" " mousemove Form2 Label1 " " mousedown Form2 Label1 1 " " click Form2 Label2" \
  " timer Form3 Timer1 = " " click Form3 Command1"; do
  grep -q -- "$event" "$rec" || fail "the recording has no \"$event\" line"
done

# --- Headless, as fast as it goes. ------------------------------------------
read -r _ _ _ end_screen end_stage end_score end_life < <(tail -1 "$rec")
replay_state=$("$sim" --replay "$rec" 2>"$work/sim.err") || fail "zappolo-sim --replay: $(cat "$work/sim.err")"
python3 - "$replay_state" "$end_stage" "$end_score" "$end_life" <<'PY' || fail "the replay ended elsewhere"
import json, sys
s = json.loads(sys.argv[1])
m = s["module"]
want = (True, int(sys.argv[2]), int(sys.argv[3]), 0)
got = (s["ended"], m["Stage"], m["Score"], m["Life"])
print(f"replayed to ended={got[0]} stage {got[1]} score {got[2]} lives {got[3]}")
sys.exit(0 if got == want and int(sys.argv[4]) == 0 else 1)
PY
[ "$end_screen" = "-" ] || fail "the recording ends on $end_screen, not with the program ended"

"$sim" --replay "$work/killed.rec" >"$work/killed.state" 2>"$work/killed.err"
status=$?
[ "$status" -eq 2 ] && grep -q "truncated" "$work/killed.err" ||
  fail "the copy taken on the result screen: status $status, $(cat "$work/killed.err")"
python3 - "$work/killed.state" "$end_score" <<'PY' || fail "the cut copy did not replay to the result screen"
import json, sys
s = json.loads(open(sys.argv[1]).read())
sys.exit(0 if s["screen"] == "Form3" and s["module"]["Score"] == int(sys.argv[2]) else 1)
PY

# --- In the window at the recorded pace. -------------------------------------
game_start "$zappolo" --scale 2 --replay "$rec"
take Form2
sleep 2
key space  # pause: nothing moves
# Two looks `seconds` apart; true when nothing in the window changed.
still_for() {
  shot "$win" "$work/paused1.png" && sleep "$1" && shot "$win" "$work/paused2.png" &&
    changed=$(compare -metric AE "$work/paused1.png" "$work/paused2.png" null: 2>&1) && [ "$changed" = 0 ]
}
changed="no screenshot"
# Once the pause has taken, a second and a half without a change.
wait_until 10 still_for 0.2 && still_for 1.5 || fail "the paused replay went on: $changed pixels changed"
key space
key Right  # four times as fast, to the end
wait_until 60 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the replay did not reach its end within 60 s"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "zappolo --replay exited with status $status"

# --- The setting that keeps every game. -----------------------------------------
export XDG_STATE_HOME=$work/state
mkdir -p "$(game_folder config)"
printf 'record_games = true\n' >"$(game_folder config)/settings.ini"
game_start "$zappolo" --scale 2
take Form4
key Tab
sleep 0.5
# The desktop asks the program to quit: by a signal on Linux, where the game
# stops on the title; Windows asks the window to close, and the game ends.
if game_on_windows; then
  timeout 5 wmctrl -i -c "$win" || fail "cannot ask the window manager to close the title"
  ended_on=-
else
  kill -TERM "$game_pid"
  ended_on=Form4
fi
wait "$game_pid"
kept=$(ls "$(game_folder state)"/recordings/game-*.rec 2>/dev/null)
[ "$(echo "$kept" | wc -w)" -eq 1 ] || fail "record_games kept: ${kept:-nothing}"
tail -1 "$kept" | grep -q " end [0-9]* $ended_on 0 0 0$" || fail "the kept recording does not end as asked: $(tail -1 "$kept")"
"$sim" --replay "$kept" >/dev/null || fail "the kept recording does not replay"

echo "PASS: a live game recorded and replayed to its end, headless and in the window; every game kept by the setting"
