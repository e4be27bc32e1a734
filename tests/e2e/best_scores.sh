#!/usr/bin/env bash
# The best scores as a player meets them, in real windows. xdotool plays an
# easy game: lunges (Z) until the game as recorded so far, replayed headless,
# has points, then stands still to game over. Then:
#   - the best-scores window opens by itself beside the result screen;
#   - `zappolo --scores`, with no display, already lists the game (it was
#     kept the moment the result showed) with the points and stage its
#     recording replays to, on the easy table;
#   - a name typed in the window and kept with Enter changes that row;
#   - replaying the recording, headless and in the game, adds nothing;
#   - a damaged file is set aside at the next start, with a message, and
#     the rows it could read go on in the new table;
#   - F2 opens the window at any time, and the game waits meanwhile.
# SCORES_SHOTS=DIR keeps the screenshots of the windows.
#
# Usage: best_scores.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: best_scores.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: best_scores.sh <path-to-zappolo> <path-to-zappolo-sim>}
here=$(dirname "$0")
source "$here/lib/x_session.sh"
source "$here/lib/game.sh"
game_screens "$sim"
x_session_start 1920x1080x24 || fail "no X session"
work=$X_SESSION_DIR
rec=$work/live.rec
table=$(game_folder data)/best-scores.txt

key() { timeout 5 xdotool key "$@" 2>/dev/null; }
take() {
  win=$(game_window "$1" "${2:-20}") || fail "no window of $1 captioned \"${screen_caption[$1]}\""
  give_keyboard "$win" || fail "the window of $1 did not take the keyboard"
}
# The game's state as recorded so far, replayed headless: the field named.
so_far() {
  cp "$rec" "$work/so_far.rec"
  "$sim" --replay "$work/so_far.rec" 2>/dev/null | python3 -c "import json, sys; print(json.load(sys.stdin)$1)"
}
# The table as `zappolo --scores` prints it, without a display (the Windows
# game ends its lines as Windows does, CR LF: read as lines all the same).
listed() {
  local table
  table=$(env -u DISPLAY -u WAYLAND_DISPLAY "$zappolo" --scores 2>"$work/scores.err") || return
  printf '%s\n' "${table//$'\r'/}"
}

game_start "$zappolo" --scale 2 --record "$rec"
take Form4
key space  # the easy start holds the focus
take Form1
key space  # Skip
take Form2
deadline=$((SECONDS + 90))
until [ "$(so_far '["module"]["Score"]')" -gt 0 ] 2>/dev/null; do
  [ "$SECONDS" -ge "$deadline" ] && fail "no points after 90 s of lunging"
  for _ in 1 2 3 4 5; do key z; sleep 0.2; done
done
echo "points so far: $(so_far '["module"]["Score"]'); standing still to game over"
key Down
result=$(game_window Form3 120) || fail "no result screen within 120 s"
scores_win=$(game_window scores 10) || fail "the best-scores window did not open beside the result screen"
[ -n "${SCORES_SHOTS:-}" ] && shot "$scores_win" "$SCORES_SHOTS/scores_window.png"
[ -n "${SCORES_SHOTS:-}" ] && shot root "$SCORES_SHOTS/scores_beside.png"
read -r rx ry rw _ < <(geometry "$result")
read -r sx sy sw _ < <(geometry "$scores_win")
[ "$sx" -ge $((rx + rw)) ] || [ $((sx + sw)) -le "$rx" ] ||
  fail "the best-scores window ($sx,$sy, $sw wide) is not beside the result screen ($rx,$ry, $rw wide)"

# Kept already, before any name: quitting would not lose it.
read -r end_stage end_score enemy_top < <(cp "$rec" "$work/now.rec"; "$sim" --replay "$work/now.rec" 2>/dev/null |
  python3 -c 'import json, sys; m = json.load(sys.stdin)["module"]; print(m["Stage"], m["Score"], m["EnemyTop"])')
[ "${end_score:-0}" -gt 0 ] && [ "$enemy_top" = 4 ] || fail "the recording replays to ${end_score:-no} points, EnemyTop ${enemy_top:-none}"
kept=$(listed) || fail "zappolo --scores exited with status $?: $(cat "$work/scores.err")"
echo "$kept"
easy_part=$(printf '%s\n' "$kept" | sed -n '1,/^$/p')
printf '%s\n' "$easy_part" | grep -Eq "^1 +$end_score +$end_stage +[0-9]{4}-[0-9]{2}-[0-9]{2}$" ||
  fail "the easy table does not list the game's $end_score points on stage $end_stage unnamed"

# The recording notes the entry, which its replay bears out: the points and
# stage of the end line, the easy start's last enemy 4.
note=$(grep "^# score " "$rec") || fail "the recording notes no score"
read -r _ _ n_difficulty n_points n_stage n_when n_speed <<<"$note"
[ "$n_difficulty $n_points $n_stage $n_speed" = "easy $end_score $end_stage 100" ] || fail "the note says: $note"
grep -q "^easy $end_score $end_stage $n_when 100 " "$table" || fail "the table's row is not the noted game: $(cat "$table")"

# A name typed in the window changes the row.
give_keyboard "$scores_win" || fail "the best-scores window did not take the keyboard"
key shift+t a r o space 7 x BackSpace
key Return
wait_until 5 bash -c "grep -q '^easy $end_score $end_stage .* Taro 7$' '$table'" ||
  fail "the typed name did not reach the table: $(cat "$table")"
listed | grep -Eq "^1 +Taro 7 +$end_score +$end_stage " || fail "--scores does not show the name: $(listed)"
[ -n "${SCORES_SHOTS:-}" ] && shot "$scores_win" "$SCORES_SHOTS/scores_named.png"

take Form3
key space  # the quit button
game_ended "the quit button"
before=$(cat "$table")

# A replay never adds a score: headless, and in the game's own windows.
"$sim" --replay "$rec" >/dev/null 2>&1 || fail "the recording does not replay"
game_start "$zappolo" --scale 2 --replay "$rec"
take Form2 20
key Right  # four times as fast, to the end
# It plays on through the result screen to the recorded quit and ends by
# itself, status 0 once it has played the whole recording. At four times the
# pace the result screen may show for less time than a loaded machine takes
# to look at the windows, so the end is what is waited for.
deadline=$((SECONDS + 180))
while kill -0 "$game_pid" 2>/dev/null; do
  [ "$SECONDS" -ge "$deadline" ] && fail "the replay did not end within 180 s"
  for id in $(timeout 5 xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    [ "$(caption_of "$id")" = "${screen_caption[scores]}" ] && fail "the best-scores window opened for a replay"
  done
  sleep 0.1
done
game_ended "the replay's end"
[ "$(cat "$table")" = "$before" ] || fail "the replay changed the table: $(cat "$table")"

# A damaged file: set aside at the next start, said, the good rows kept.
printf '%s\nhard banana\n' "$before" >"$table"
game_start "$zappolo" --scale 2
take Form4
wait_until 5 grep -q "best-scores.txt.bad-1" "$work/game.log" || fail "nothing said of the damaged file: $(cat "$work/game.log")"
[ -f "$table.bad-1" ] || fail "the damaged file was not set aside"
grep -q "hard banana" "$table.bad-1" || fail "the file set aside is not the damaged one"
title=$(game_window Form4)
# The paused mark's dark blue panel in the middle of the title: the game
# waits while the player reads the scores, as with the help window.
marked() { shot "$title" "$work/t.png" && [ "$(colour_at "$work/t.png" 312 231)" "$1" "#000040" ]; }
key F2
scores_win=$(game_window scores 10) || fail "F2 did not open the best-scores window"
[ -n "${SCORES_SHOTS:-}" ] && shot "$scores_win" "$SCORES_SHOTS/scores_f2.png"
wait_until 5 marked = || fail "the game did not wait while the best scores were open"
key Escape
wait_until 5 window_gone "$scores_win" || fail "Escape did not close the best-scores window"
wait_until 5 marked != || fail "the game did not go on once the best scores closed"
timeout 5 wmctrl -i -c "$(game_window Form4)"
game_ended "closing the title"
listed | grep -Eq "^1 +Taro 7 +$end_score " || fail "the good rows did not go on: $(listed)"
echo "PASS: a game with points kept as the result showed, named in its window, listed by --scores; replays add nothing; a damaged file set aside"
