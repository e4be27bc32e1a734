#!/usr/bin/env bash
# The game in English in real windows: with `language = en` in the settings
# the title window is drawn pixel for pixel as `zappolo-sim --lang en` draws
# it and F1 opens the help window captioned in English; `--lang ja` on the
# command line wins over the settings, and `--lang en` alone is English too.
#
# Usage: english.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: english.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: english.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
x_session_start 1280x1024x24 || fail "no X session"
settings=$(game_folder config)/settings.ini

# help_in LANG [ARG...]: starts the game, opens its help from the title and
# checks the help window's caption is the one of LANG, then closes the game.
help_in() {
  local language=$1
  shift
  game_screens "$sim" "$language"
  game_start "$zappolo" --scale 2 "$@"
  title=$(game_title) || exit 1
  timeout 5 xdotool key F1
  help=$(game_window help) || fail "$*: no help window captioned \"${screen_caption[help]}\""
  echo "$language ($*): the help window is captioned \"${screen_caption[help]}\""
}

close_game() {
  timeout 5 wmctrl -i -c "$title" || fail "cannot ask the window manager to close the title"
  game_ended "closing the title"
}

# --- language = en in the settings. --------------------------------------------
mkdir -p "$(dirname "$settings")"
printf 'language = en\n' >"$settings"
help_in en
[ -n "${ZAPPOLO_E2E_KEEP:-}" ] && shot "$help" "$ZAPPOLO_E2E_KEEP.help.png"
timeout 5 xdotool key Escape
wait_until 5 window_gone "$help" || fail "Escape left the help window open"
wait_until 5 focused "$title" || fail "the title did not take the focus back"
# The title window paints on its first expose; compare once it shows the
# runner's picture, and say how far it is off if it never does.
scale=$((w = $(geometry "$title" | cut -d' ' -f3), w / screen_width[Form4]))
printf 'shot %s %s\n' "$X_SESSION_DIR/sim_title.png" "$scale" | "$sim" --lang en ||
  fail "zappolo-sim --lang en could not render the title"
same_as_sim() {
  shot "$title" "$X_SESSION_DIR/title.png" || return 1
  differ=$(compare -metric AE "$X_SESSION_DIR/title.png" "$X_SESSION_DIR/sim_title.png" null: 2>&1)
  [ "$differ" = 0 ]
}
differ=unknown
wait_until 10 same_as_sim || fail "the English title window differs from zappolo-sim --lang en's in $differ pixels"
[ -n "${ZAPPOLO_E2E_KEEP:-}" ] && cp "$X_SESSION_DIR/title.png" "$ZAPPOLO_E2E_KEEP"
echo "the English title window equals zappolo-sim --lang en's shot at scale $scale"
close_game

# --- --lang ja wins over the settings. ------------------------------------------
help_in ja --lang ja
close_game

# --- --lang en with no settings file. -------------------------------------------
rm "$settings"
help_in en --lang=en
close_game

echo "PASS: English from the settings (the title as the runner draws it, the help captioned in English), --lang over the settings"
