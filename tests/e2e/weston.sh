#!/usr/bin/env bash
# The game on a Wayland desktop: Debian's weston nested in an Xvfb of this
# test's own (its X11 back end, software rendering), with XWayland. The game
# draws there through XWayland: with DISPLAY and WAYLAND_DISPLAY both set it
# says nothing, plays title -> story -> stage -> result on keys typed into
# weston, its title window pixel for pixel what zappolo-sim renders, and its
# quit button ends it with status 0; asked for SDL_VIDEODRIVER=wayland, it
# says in one line that it draws through XWayland instead, and why, and the
# close button weston draws on its title bar ends it with status 0.
#
# Usage: weston.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: weston.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: weston.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"
for tool in weston Xwayland; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps test)"
done

X_SESSION_WM=none x_session_start 1280x1024x24 || fail "no X session"
outer=$DISPLAY
export XDG_RUNTIME_DIR=$X_SESSION_DIR/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Weston's window fills the top left of the outer screen, so a point on its
# desktop is the same point on the outer screen.
x_session_lock_displays || fail "no turn to take a display for XWayland within 60 s"
weston --backend=x11-backend.so --use-pixman --xwayland --no-config --socket=zappolo-test \
  --width=1200 --height=900 --idle-time=0 >"$X_SESSION_DIR/weston.log" 2>&1 {x_session_lock_fd}>&- &
weston_pid=$!
at_exit "x_session_end_process $weston_pid"
wait_until 20 grep -qs 'xserver listening on display :' "$X_SESSION_DIR/weston.log"
x_session_unlock_displays
grep -qs 'xserver listening on display :' "$X_SESSION_DIR/weston.log" ||
  fail "weston did not start XWayland; it said: $(cat "$X_SESSION_DIR/weston.log")"
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$X_SESSION_DIR/weston.log" | head -1)
[ -S "$XDG_RUNTIME_DIR/zappolo-test" ] || fail "weston has no Wayland socket"
echo "weston on $outer, XWayland on $xwayland"

# The game's windows live on XWayland; keys go to weston's own window, which
# hands them on to the window it has focused.
export DISPLAY=$xwayland
key() { DISPLAY=$outer timeout 5 xdotool key "$1"; }
# space_to SCREEN: Space, until that screen's window opens. Weston
# hands the release of the Space before on late; a press while the X server
# still counts the last one held is a repeat, which presses no button (as a
# held key does across a hand-over), so one more press may be needed.
space_to() {
  local tries
  for tries in 1 2 3 4; do
    key space || return 1
    game_window "$1" 3 && return 0
  done
  return 1
}
# on_desktop ID FILE: the window's client area as weston shows it.
on_desktop() {
  local x y w h
  read -r x y w h <<<"$(geometry "$1")" || return 1
  DISPLAY=$outer timeout 10 import -window root "png:$X_SESSION_DIR/desktop.png" 2>/dev/null &&
    convert "$X_SESSION_DIR/desktop.png" -crop "${w}x$h+$x+$y" +repage "png:$2"
}
# drawn ID NAME: true once weston shows more than a blank window there.
drawn() {
  on_desktop "$1" "$X_SESSION_DIR/$2.png" &&
    [ "$(convert "$X_SESSION_DIR/$2.png" -format %k info: 2>/dev/null)" -gt 16 ]
}

# Weston draws its pointer where the outer pointer entered its window: into
# the bottom right corner, off the game's windows.
DISPLAY=$outer timeout 5 xdotool mousemove 1250 1000 mousemove 1195 895 || fail "xdotool could not move the pointer"

game_env=(WAYLAND_DISPLAY=zappolo-test)
game_start "$zappolo" --scale 2
title=$(game_title) || exit 1
wait_until 10 drawn "$title" title || fail "weston shows the title window blank"
printf 'shot %s 2\n' "$X_SESSION_DIR/sim_title.png" | "$sim" || fail "zappolo-sim could not render the title"
match() {
  on_desktop "$title" "$X_SESSION_DIR/title.png" &&
    [ "$(compare -metric AE "$X_SESSION_DIR/title.png" "$X_SESSION_DIR/sim_title.png" null: 2>&1)" = 0 ]
}
wait_until 10 match || fail "the title on weston differs from zappolo-sim's shot: $(compare -metric AE \
  "$X_SESSION_DIR/title.png" "$X_SESSION_DIR/sim_title.png" null: 2>&1) pixels"
echo "the title on weston equals zappolo-sim's shot at scale 2"

story=$(space_to Form1) || fail "Space on the title did not start the story"
wait_until 10 drawn "$story" story || fail "weston shows the story window blank"
wait_until 5 bash -c "[ \"\$(xdotool getwindowfocus)\" = $story ]" || fail "the story window did not get the focus"
stage=$(space_to Form2) || fail "Skip did not start the stage"
wait_until 10 drawn "$stage" stage || fail "weston shows the stage window blank"
echo "title, story and stage drawn on weston"
# Standing still, the man loses every life; the result follows.
result=$(game_window Form3 90) || fail "the stage never ended in the result"
wait_until 10 drawn "$result" result || fail "weston shows the result window blank"
[ -n "${ZAPPOLO_E2E_KEEP_WESTON:-}" ] && cp "$X_SESSION_DIR/desktop.png" "$ZAPPOLO_E2E_KEEP_WESTON"
wait_until 5 bash -c "[ \"\$(xdotool getwindowfocus)\" = $result ]" || fail "the result window did not get the focus"
key space
game_ended "the result's quit button"
[ ! -s "$X_SESSION_DIR/game.log" ] || fail "the game said something"
echo "the result's quit button ends the game with status 0, silently"

game_env=(WAYLAND_DISPLAY=zappolo-test SDL_VIDEODRIVER=wayland)
game_start "$zappolo" --scale 2
title=$(game_title) || exit 1
wait_until 10 drawn "$title" title || fail "asked for Wayland, weston shows the title window blank"
said=$(cat "$X_SESSION_DIR/game.log")
[ "$(wc -l <"$X_SESSION_DIR/game.log")" -eq 1 ] &&
  grep -q "^zappolo: SDL_VIDEODRIVER=wayland: drawing through XWayland on DISPLAY=$xwayland instead: " \
    "$X_SESSION_DIR/game.log" || fail "asked for Wayland, the game said: $said"
echo "asked for Wayland: $said"

# The close button weston draws on the title bar, 13 pixels left of the
# window's right edge and above its top, clicked (weston follows the outer
# pointer where it enters its window).
read -r x y w h <<<"$(geometry "$title")"
DISPLAY=$outer timeout 5 xdotool mousemove 1250 1000 mousemove $((x + w - 13)) $((y - 13)) click 1 ||
  fail "xdotool could not click"
game_ended "weston's close button"
echo "weston's close button ends the game with status 0"

echo "PASS: on weston the game draws through XWayland, plays title to result, says why when asked for Wayland, and closes"
