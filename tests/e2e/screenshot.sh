#!/usr/bin/env bash
# F12 in a real window: the title screen goes into the pictures folder the
# desktop names in user-dirs.dirs (the Windows game: the user's own Pictures
# folder), as zappolo-0001.png and then
# zappolo-0002.png, each of the window's client size and pixel for pixel
# what the window shows; the window's title says so for a while and then
# reads as before; the key never reaches the game (the recording has no F12).
#
# Usage: screenshot.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: screenshot.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: screenshot.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"
x_session_start 1280x1024x24 || fail "no X session"
work=$X_SESSION_DIR
if game_on_windows; then
  shots=$(game_folder pictures)
else
  mkdir -p "$work/player"
  # The desktop's own pictures folder, not ~/Pictures.
  printf '# written by xdg-user-dirs-update\nXDG_PICTURES_DIR="$HOME/Bilder"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
  shots=$work/player/Bilder/zappolo
  game_env=(HOME="$work/player")
fi

# A whole PNG there: it is made empty first, then written.
png_done() { identify -format '%w %h' "$1" >/dev/null 2>&1; }
# Pressing F12 over window $1 writes shot number $2 (0001, …) of its client
# size and pixels.
shot_of() {
  local win=$1 file=$shots/zappolo-$2.png
  timeout 5 xdotool key F12 2>/dev/null || fail "could not press F12"
  wait_until 10 png_done "$file" || fail "F12 wrote no picture $file: $(ls -la "$shots" 2>&1)"
  read -r _ _ w h < <(geometry "$win")
  size=$(identify -format '%w %h' "$file")
  [ "$size" = "$w $h" ] || fail "$file is $size, the window's client $w $h"
  shot "$win" "$work/window.png" || fail "no screenshot of the window"
  differ=$(compare -metric AE "$file" "$work/window.png" null: 2>&1)
  [ "$differ" = 0 ] || fail "$file differs from the window in $differ pixels"
  echo "ok: zappolo-$2.png is the window's $w x $h pixels"
}

game_start "$zappolo" --scale 2 --record "$work/game.rec"
title=$(game_title)
read -r _ _ w h < <(geometry "$title")
[ "$w $h" = "$((screen_width[Form4] * 2)) $((screen_height[Form4] * 2))" ] ||
  fail "the title window is $w x $h at scale 2"
shot_of "$title" 0001
wait_until 5 bash -c "xprop -id $title _NET_WM_NAME | grep -q zappolo-0001.png" ||
  fail "the title does not say where the picture went: $(caption_of "$title")"
# Then it reads as its screen's caption again.
wait_until 10 bash -c "[ \"\$(xprop -id $title _NET_WM_NAME)\" = '_NET_WM_NAME(UTF8_STRING) = \"${screen_caption[Form4]}\"' ]" ||
  fail "the title still reads \"$(caption_of "$title")\""
tr -d '\r' <"$work/game.log" | grep -qxF "zappolo: screenshot $(game_says "$shots/zappolo-0001.png")" ||
  fail "standard output does not say where it went: $(cat "$work/game.log")"

# The next one takes the next number, the first stays as it was.
cp "$shots/zappolo-0001.png" "$work/first.png"
shot_of "$title" 0002
cmp -s "$shots/zappolo-0001.png" "$work/first.png" || fail "the second picture changed the first"

timeout 5 wmctrl -i -c "$title" || fail "could not close the title window"
game_ended "the title window closed"
! grep -q " key Form[0-9] 123\b" "$work/game.rec" || fail "F12 reached the game: $(grep " 123" "$work/game.rec")"
"$sim" --replay "$work/game.rec" >/dev/null || fail "the recording does not replay"
echo "PASS: F12 writes numbered pictures of the window's client, as the window shows it"
