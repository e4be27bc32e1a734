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
#                    tool the tests use is missing. With no settings file
#                    (game_folder config) it leaves one there first (a
#                    comment only), so that the first start's help window
#                    stays shut; a test of the first start sets
#                    game_first_start=1.
# game_folder KIND   the folder the game keeps its files of KIND in: config
#                    (the settings), data (the best scores), state (the kept
#                    recordings), as the session's XDG variables say. For
#                    the Windows game in wine (ZAPPOLO_E2E_WINDOWS_PROFILE
#                    names the user's profile folder in the wine prefix),
#                    Windows' own folders in that profile, and pictures (the
#                    screenshots) too.
# game_on_windows    true when the game under test is the Windows game.
# game_says PATH     PATH as the game's messages write it: as it is, or for
#                    the Windows game as a Windows path, each backslash
#                    written twice as messages write one (C:\\users\\...).
# game_screens SIM [LANG]
#                    reads each screen's caption and client size at scale 1
#                    from `SIM --screens` into screen_caption[FormN],
#                    screen_width[FormN] and screen_height[FormN]; and the
#                    help and best-scores windows' captions into
#                    screen_caption[help] and screen_caption[scores]; the
#                    captions in LANG (ja, the default, or en).
# game_title         waits for the title window to open and take the focus,
#                    and prints its id.
# game_window SCREEN [SECONDS]
#                    waits (10 s unless told) for the game's visible window
#                    of that screen (its design name: Form4, Form1, Form2,
#                    Form3, help or scores), found by its caption, and prints
#                    its id.
# game_ended WHAT    waits (10 s) for the game to end after WHAT and fails
#                    unless it ended with status 0.
# give_keyboard ID   hands the window the keyboard as a player's click would:
#                    through the window manager unless it has it already,
#                    and waits (5 s) until it has it. The Windows game in
#                    wine moves its keyboard only when the window manager
#                    says so, never for a focus set on the X server alone.
# window_gone ID     true once the window is no longer on view.
# geometry ID        prints "X Y W H": the client area's place on the screen.
# shot ID|root FILE  a PNG of the window (or the whole screen).
# colour_at FILE X Y prints the pixel's colour as #RRGGBB.

game_pid=""
game_first_start=""
declare -A screen_caption=() screen_width=() screen_height=()

game_screens() {
  [ -x "$1" ] || fail "no zappolo-sim executable at $1"
  local name caption width height
  while IFS=$'\t' read -r name caption width height; do
    screen_caption[$name]=$caption screen_width[$name]=$width screen_height[$name]=$height
  done < <("$1" --lang "${2:-ja}" --screens | python3 -c '
import json, sys
for line in sys.stdin:
    s = json.loads(line)
    print(s["name"], s["caption"], s["width"], s["height"], sep="\t")')
  [ -n "${screen_caption[Form4]:-}" ] || fail "$1 --screens lists no title screen"
  # The help and best-scores windows are no screens: their captions come
  # from the texts table.
  local window table
  table="$(dirname "${BASH_SOURCE[0]}")/../../../lang/${2:-ja}.h"
  for window in help scores; do
    screen_caption[$window]=$(sed -n "s/^ *{\"$window.Caption\", *\"\\(.*\\)\"},\$/\\1/p" "$table")
    [ -n "${screen_caption[$window]}" ] || fail "$table holds no $window.Caption"
  done
}

game_on_windows() { [ -n "${ZAPPOLO_E2E_WINDOWS_PROFILE:-}" ]; }

game_folder() {
  if game_on_windows; then
    local profile=$ZAPPOLO_E2E_WINDOWS_PROFILE
    case $1 in
      config | data) echo "$profile/AppData/Roaming/zappolo" ;;
      state) echo "$profile/AppData/Local/zappolo" ;;
      pictures) echo "$profile/Pictures/zappolo" ;;
      *) fail "no folder of the kind $1" ;;
    esac
    return
  fi
  case $1 in
    config) echo "${XDG_CONFIG_HOME:?x_session_start first}/zappolo" ;;
    data) echo "${XDG_DATA_HOME:?x_session_start first}/zappolo" ;;
    state) echo "${XDG_STATE_HOME:?the test sets XDG_STATE_HOME}/zappolo" ;;
    *) fail "no folder of the kind $1 for the Linux game" ;;
  esac
}

game_says() {
  if game_on_windows; then
    # The profile is drive_c/users/NAME in the prefix, which is C:.
    local drive=${ZAPPOLO_E2E_WINDOWS_PROFILE%/users/*}
    local path=C:${1#"$drive"}
    echo "${path//\//\\\\}"
  else
    echo "$1"
  fi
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
  local settings
  settings=$(game_folder config)/settings.ini
  if [ -z "$game_first_start" ] && [ ! -e "$settings" ] && [ ! -L "$settings" ]; then
    mkdir -p "$(dirname "$settings")"
    printf '# the tests: not a first start\n' >"$settings"
  fi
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

give_keyboard() {
  focused "$1" || timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null
  wait_until 5 focused "$1"
}

window_gone() { ! timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

geometry() {
  timeout 5 xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

shot() { timeout 10 import -window "$1" "png:$2" 2>/dev/null; }

colour_at() { convert "$1" -format "#%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-7; }
# A picture's mean brightness, 0 to 1000.
brightness() { convert "$1" -colorspace gray -format "%[fx:int(mean*1000)]" info: 2>/dev/null; }
# The wall clock in milliseconds.
now_ms() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }
