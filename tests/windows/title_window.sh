#!/usr/bin/env bash
# The Windows game in wine, in a real X window of its own session: the title
# window opens, its screenshot is pixel for pixel what
# the Linux runner renders of the title at the same scale (the same fonts,
# FreeType, HarfBuzz and SDL_ttf, the same game), and a Space press reaches
# the game: the story window takes over.
#
# Usage: title_window.sh DIR LINUX_SIM   (DIR as wine_prefix.sh made it)
set -u
dir=${1:?usage: title_window.sh DIR LINUX_SIM}
sim=${2:?usage: title_window.sh DIR LINUX_SIM}
here=$(dirname "$0")
source "$here/../e2e/lib/x_session.sh"
source "$here/../e2e/lib/game.sh"
source "$here/wine_session.sh"

wine_session_start "$dir" || fail "no X session"
game_screens "$sim"
game_start "$dir/zappolo" --scale 2
title=$(game_title) || exit 1
read -r x y w h <<<"$(geometry "$title")"
echo "title window $title: ${w}x$h at $x,$y"
[ "$w" -eq $((2 * screen_width[Form4])) ] || fail "the title window is $w pixels wide at scale 2, not $((2 * screen_width[Form4]))"

shot_matches() {
  shot "$title" "$X_SESSION_DIR/title.png" || return 1
  differ=$(compare -metric AE "$X_SESSION_DIR/title.png" "$X_SESSION_DIR/sim_title.png" null: 2>&1)
  [ "$differ" = 0 ]
}
printf 'shot %s 2\n' "$X_SESSION_DIR/sim_title.png" | "$sim" || fail "the Linux runner could not render the title"
differ=unknown
wait_until 10 shot_matches || fail "the title window differs from the Linux runner's title in $differ pixels"
echo "the title window equals the Linux runner's shot at scale 2"

timeout 5 xdotool key space
story=$(game_window Form1) || fail "no story window within 10 s of pressing Space"
wait_until 5 window_gone "$title" || fail "the title window stayed on view after the hand-over to the story screen"
echo "PASS: the Windows game's title window, drawn as the Linux runner renders it; Space hands over to the story window $story"
