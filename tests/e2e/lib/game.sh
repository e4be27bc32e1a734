# The live game under test in an X session (x_session.sh, sourced first):
# starting it, finding its windows by caption, looking at them.
#
#   source tests/e2e/lib/x_session.sh
#   source tests/e2e/lib/game.sh
#   x_session_start || fail "no X session"
#   game_screens "$sim"
#   game_start "$zappolo" --scale 2
#   title=$(game_window Form4) || fail "no title window"
#
# fail MSG           prints MSG and what the game said, and exits 1.
# game_start ZAPPOLO [ARG...]
#                    starts the game (no standard input, the real video
#                    driver, no ZAPPOLO_SCALE, and the VAR=VALUE words of the
#                    array game_env, if set) and sets game_pid; fails when a
#                    tool the tests use is missing.
# game_screens SIM   reads each screen's caption and client size at scale 1
#                    from `SIM --screens` into screen_caption[FormN],
#                    screen_width[FormN] and screen_height[FormN]; and the
#                    help window's caption into screen_caption[help].
# game_title         waits for the title window to open and take the focus,
#                    and prints its id.
# game_window SCREEN [SECONDS]
#                    waits (10 s unless told) for the game's visible window
#                    of that screen (its design name: Form4, Form1, Form2,
#                    Form3, or help), found by its caption, and prints its id.
# game_ended WHAT    waits (10 s) for the game to end after WHAT and fails
#                    unless it ended with status 0.
# window_gone ID     true once the window is no longer on view.
# geometry ID        prints "X Y W H": the client area's place on the screen.
# shot ID|root FILE  a PNG of the window (or the whole screen).
# colour_at FILE X Y prints the pixel's colour as #RRGGBB.

game_pid=""
declare -A screen_caption=() screen_width=() screen_height=()

game_screens() {
  [ -x "$1" ] || fail "no zappolo-sim executable at $1"
  local name caption width height
  while IFS=$'\t' read -r name caption width height; do
    screen_caption[$name]=$caption screen_width[$name]=$width screen_height[$name]=$height
  done < <("$1" --screens | python3 -c '
import json, sys
for line in sys.stdin:
    s = json.loads(line)
    print(s["name"], s["caption"], s["width"], s["height"], sep="\t")')
  [ -n "${screen_caption[Form4]:-}" ] || fail "$1 --screens lists no title screen"
  # The help window is no screen: its caption comes from the texts table.
  screen_caption[help]=$(sed -n 's/^ *{"help.Caption", *"\(.*\)"},$/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../../lang/ja.h")
  [ -n "${screen_caption[help]}" ] || fail "lang/ja.h holds no help.Caption"
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${X_SESSION_DIR:-}" ] && [ -s "$X_SESSION_DIR/game.log" ]; then
    echo "--- zappolo said:" >&2
    cat "$X_SESSION_DIR/game.log" >&2
  fi
  [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null && game_windows_said >&2
  exit 1
}

# What the X server holds of the running game's windows, for a failure's
# report: each one's map state and caption.
game_windows_said() {
  local id
  echo "--- zappolo ($(sed -n 's/^State:\s*//p' "/proc/$game_pid/status" 2>/dev/null)) has the windows:"
  for id in $(timeout 5 xdotool search --pid "$game_pid" 2>/dev/null); do
    echo "$id $(timeout 5 xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p') \"$(caption_of "$id")\""
  done
}

game_start() {
  local zappolo=$1
  shift
  [ -x "$zappolo" ] || fail "no zappolo executable at $zappolo"
  local tool
  for tool in xdotool xprop xwininfo wmctrl xmessage import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps test)"
  done
  env -u SDL_VIDEODRIVER -u ZAPPOLO_SCALE ${game_env[@]+"${game_env[@]}"} "$zappolo" "$@" </dev/null \
    >"$X_SESSION_DIR/game.log" 2>&1 &
  game_pid=$!
  at_exit "x_session_end_process $game_pid"
}

game_ended() {
  wait_until 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "still running 10 s after $1"
  wait "$game_pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "status $status after $1"
}

caption_of() {
  timeout 5 xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

game_window_now() {
  local id caption=${screen_caption[$1]:?"no screen $1 (game_screens first)"}
  kill -0 "$game_pid" 2>/dev/null || fail "zappolo exited early"
  for id in $(timeout 5 xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    if [ "$(caption_of "$id")" = "$caption" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

game_window() {
  local deadline=$((SECONDS + ${2:-10}))
  until game_window_now "$1"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

game_title() {
  local id
  id=$(game_window Form4 20) || fail "no window captioned \"${screen_caption[Form4]}\" within 20 s"
  wait_until 5 bash -c "[ \"\$(xdotool getwindowfocus)\" = $id ]" || fail "the title window did not get the focus"
  echo "$id"
}

# True when the window with this id holds the keyboard focus.
focused() { [ "$(timeout 5 xdotool getwindowfocus)" = "$1" ]; }

window_gone() { ! timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

geometry() {
  timeout 5 xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

shot() { timeout 10 import -window "$1" "png:$2" 2>/dev/null; }

colour_at() { convert "$1" -format "#%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-7; }
