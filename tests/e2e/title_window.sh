#!/usr/bin/env bash
# The live game in a real X window, under an X server of its own: the title
# window opens captioned "ZAPPOLO!", its screenshot shows a drawn screen, and
# a Space press hands over to the "story" window, closing the title's.
#
# Usage: title_window.sh <path-to-zappolo> [<path-to-zappolo-sim>]
set -u

zappolo=${1:?usage: title_window.sh <path-to-zappolo> [<path-to-zappolo-sim>]}
work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/game.log" ]; then
    echo "--- zappolo said:" >&2
    cat "$work/game.log" >&2
  fi
  exit 1
}

# Runs "$@" every 50 ms until it succeeds or `seconds` have passed.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

for tool in Xvfb xdpyinfo xdotool xprop import convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xvfb, xdotool, x11-utils, imagemagick)"
done
[ -x "$zappolo" ] || fail "no zappolo executable at $zappolo"

# --- An X server on the first free display from :90 up. ---------------------
display=""
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if wait_until 10 bash -c "kill -0 $xvfb_pid 2>/dev/null && timeout 2 xdpyinfo -display :$n >/dev/null 2>&1" &&
     kill -0 "$xvfb_pid" 2>/dev/null; then
    display=":$n"
    break
  fi
  # Lost a race for this display, or the server would not start: next one.
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
done
[ -n "$display" ] || fail "could not start Xvfb on any display from :90 to :140"
export DISPLAY=$display

# --- The game, with no input on stdin and the real video driver. --------------
env -u SDL_VIDEODRIVER -u ZAPPOLO_SCALE "$zappolo" </dev/null >"$work/game.log" 2>&1 &
game_pid=$!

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
