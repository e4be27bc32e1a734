#!/usr/bin/env bash
# The live game in a real X window, in an X session of its own: the title
# window opens captioned "ZAPPOLO!", its screenshot shows a drawn screen, and
# a Space press hands over to the "story" window, closing the title's.
#
# Usage: title_window.sh <path-to-zappolo> [<path-to-zappolo-sim>]
set -u

zappolo=${1:?usage: title_window.sh <path-to-zappolo> [<path-to-zappolo-sim>]}
source "$(dirname "$0")/lib/x_session.sh"
game_pid=""
work=""

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$work" ] && [ -s "$work/game.log" ]; then
    echo "--- zappolo said:" >&2
    cat "$work/game.log" >&2
  fi
  exit 1
}

for tool in xdotool xprop import convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xdotool, x11-utils, imagemagick)"
done
[ -x "$zappolo" ] || fail "no zappolo executable at $zappolo"

x_session_start 1280x1024x24 || fail "no X session"
work=$X_SESSION_DIR

# --- The game, with no input on stdin and the real video driver. --------------
env -u SDL_VIDEODRIVER -u ZAPPOLO_SCALE "$zappolo" </dev/null >"$work/game.log" 2>&1 &
game_pid=$!
at_exit "x_session_end_process $game_pid"

caption_of() {
  timeout 5 xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Prints the id of the game's visible window with that caption, if any.
window_captioned() {
  local id
  for id in $(timeout 5 xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    if [ "$(caption_of "$id")" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

game_alive() { kill -0 "$game_pid" 2>/dev/null || fail "zappolo exited early"; }
has_window() { game_alive; window_captioned "$1" >/dev/null; }

wait_until 20 has_window "ZAPPOLO!" || fail "no window captioned \"ZAPPOLO!\" within 20 s"
title=$(window_captioned "ZAPPOLO!")
echo "title window $title: $(timeout 5 xwininfo -id "$title" | sed -n 's/^ *\(Width\|Height\): */\1 /p' | tr '\n' ' ')"

# --- The title screen is drawn, not a blank frame. ---------------------------
# The window paints on the first expose; give it a moment, then look.
shot_colours() {
  timeout 10 import -window "$title" "png:$work/title.png" 2>/dev/null || return 1
  colours=$(timeout 10 convert "$work/title.png" -format %k info: 2>/dev/null) || return 1
  [ "$colours" -gt 16 ]
}
colours=0
wait_until 10 shot_colours || fail "the title window looks blank: $colours distinct colours in its screenshot"
echo "title screenshot: $colours distinct colours"
[ -n "${ZAPPOLO_E2E_KEEP:-}" ] && cp "$work/title.png" "$ZAPPOLO_E2E_KEEP"

# --- Space on the focused first button hands over to the story screen. -------
# The real key path first (focus, then a synthesised key press); a window
# that could not take the focus gets the key sent to it directly.
if timeout 5 xdotool windowfocus --sync "$title" 2>/dev/null; then
  timeout 5 xdotool key space 2>/dev/null
else
  timeout 5 xdotool key --window "$title" space 2>/dev/null
fi
wait_until 10 has_window "story" || fail "no window captioned \"story\" within 10 s of pressing Space"
wait_until 5 bash -c "! timeout 5 xwininfo -id $title 2>/dev/null | grep -q IsViewable" ||
  fail "the title window stayed on view after the hand-over to the story screen"

echo "PASS: title window, drawn title screen, Space hands over to the story window"
