#!/usr/bin/env bash
# What the game tells a player who has no terminal, in its window, without
# ever blocking (no message box), and how it then ends:
#   - record_games on with a recordings folder that cannot be made: said at
#     the start at the top of the title window; the game plays on; SIGTERM
#     ends it by itself, status 0;
#   - --record onto a full disk (a small tmpfs, mounted as root): said once
#     when it happens, in the window too; SIGTERM ends it by itself,
#     status 1, and nothing more is said at the end;
#   - a replay that meets a bad line: the reason at the top of the window,
#     which stays until the viewer leaves (Escape), status 2.
#
# Usage: notices.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: notices.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: notices.sh <path-to-zappolo> <path-to-zappolo-sim>}
here=$(dirname "$0")
source "$here/lib/x_session.sh"
source "$here/lib/game.sh"
game_screens "$sim"
x_session_start 1280x1024x24 || fail "no X session"
work=$X_SESSION_DIR
panel="#200000"  # the notice's panel (frontends' notice drawing)

# The colour at the top of window $1, where a notice is drawn.
top_colour() {
  shot "$1" "$work/top.png" || fail "no screenshot of window $1"
  colour_at "$work/top.png" 2 2
}

# True once window $1 shows a notice at its top: the line on stderr comes
# before the window's first paint.
notice_on() { [ "$(top_colour "$1")" = "$panel" ]; }

# Sends SIGTERM; fails unless the game ends by itself with status $1 (its
# watchdog would end it half a second on with 143).
term_ends_with() {
  local status
  kill -TERM "$game_pid"
  wait_until 5 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "still running 5 s after SIGTERM"
  wait "$game_pid"
  status=$?
  [ "$status" -eq "$1" ] || fail "status $status after SIGTERM, expected $1"
}

# --- A recordings folder that cannot be made. ---------------------------------
mkdir -p "$XDG_CONFIG_HOME/zappolo"
printf 'record_games = true\n' >"$XDG_CONFIG_HOME/zappolo/settings.ini"
echo "a file where the state folder should be" >"$work/blocker"
XDG_STATE_HOME=$work/blocker game_start "$zappolo" --scale 2
title=$(game_title)
# In the game's own Japanese (quitting.py holds the English to its line).
wait_until 5 grep -qF "このゲームは記録されません: $work/blocker/zappolo/recordings を作れません" "$work/game.log" ||
  fail "nothing said about the recordings folder: $(cat "$work/game.log")"
wait_until 5 notice_on "$title" || fail "no notice at the top of the title window"
cp "$work/top.png" "$work/notice-title.png"
timeout 5 xdotool key space  # the game plays on under the notice
game_window Form1 20 >/dev/null || fail "the game did not go on to the story under the notice"
term_ends_with 0
[ "$(wc -l <"$work/game.log")" -eq 1 ] || fail "said more than once: $(cat "$work/game.log")"
echo "ok: an unusable recordings folder is said once, in the window too, and the game plays on"
rm "$XDG_CONFIG_HOME/zappolo/settings.ini"

# --- A full disk. ---------------------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: a full disk (mounting a small tmpfs needs root; CI runs as root)"
else
  mkdir "$work/disk"
  mount -t tmpfs -o size=64k tmpfs "$work/disk" || fail "cannot mount a tmpfs"
  at_exit "umount '$work/disk'"
  touch "$work/disk/game.rec"
  dd if=/dev/zero of="$work/disk/filler" bs=4k 2>/dev/null
  game_start "$zappolo" --scale 2 --record "$work/disk/game.rec"
  title=$(game_title)
  wait_until 5 grep -qF "記録 $work/disk/game.rec はここで途切れます: No space left on device" "$work/game.log" ||
    fail "the full disk was not said: $(cat "$work/game.log")"
  wait_until 5 notice_on "$title" || fail "no notice of the full disk in the window"
  cp "$work/top.png" "$work/notice-disk.png"
  term_ends_with 1
  [ "$(wc -l <"$work/game.log")" -eq 1 ] || fail "said more than once: $(cat "$work/game.log")"
  echo "ok: a full disk is said once, when it happens, in the window too; SIGTERM ends the game at once"
fi

# --- A replay that meets a bad line. ------------------------------------------
awk 'NR == 145 { print "2460 timer Form2 Nothing = 2460"; next } { print }' \
  "$here/../recordings/game_over.rec" >"$work/bad.rec"
game_start "$zappolo" --scale 2 --replay "$work/bad.rec"
wait_until 15 grep -q "error: line 145: unknown control Nothing of Form2" "$work/game.log" ||
  fail "the replay did not stop at the bad line"
sleep 1
stage=$(game_window Form2 5) || fail "the replay's window closed at the bad line"
wait_until 5 notice_on "$stage" || fail "no reason at the top of the replay's window"
cp "$work/top.png" "$work/notice-replay.png"
timeout 5 xdotool windowfocus --sync "$stage" 2>/dev/null || true
timeout 5 xdotool key Escape
wait_until 5 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "Escape did not leave the stopped replay"
wait "$game_pid"
status=$?
[ "$status" -eq 2 ] || fail "the stopped replay exited with status $status"
echo "ok: a replay that meets a bad line shows why in its window until the viewer leaves"
# --- The message box of a fatal error at the start. ------------------------------
mkdir -p "$work/fonts"
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
  "$work/fonts" "$work/cache" >"$work/no-fonts.conf"
FONTCONFIG_FILE=$work/no-fonts.conf game_start "$zappolo"
wait_until 10 bash -c "pgrep -P $game_pid >/dev/null" || fail "no message box for the missing fonts"
box=$(pgrep -P "$game_pid" | head -1)
term_ends_with 143
# Gone, or dead and waiting for a parent that reaps (a container's first
# process may not).
wait_until 2 bash -c "ps -o stat= -p $box | grep -qv '^Z'; [ \$? -ne 0 ]" ||
  fail "the message box's process outlived the game: $(ps -o pid,ppid,stat,args -p "$box" | tail -1)"
echo "ok: under the message box of a fatal error, SIGTERM ends the game and its box once its grace time is out"
[ -n "${NOTICES_SHOTS:-}" ] && cp "$work"/notice-*.png "$NOTICES_SHOTS"/
echo "PASS: the game says what it cannot do in its window, never in a box, and quits at once when asked"
