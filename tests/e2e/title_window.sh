#!/usr/bin/env bash
# The live game in a real X window, in an X session of its own: the title
# window opens captioned "ZAPPOLO!", centred, focused and marked as a fixed
# dialog, its screenshot is pixel for pixel what the runner renders of the
# title at the same scale, and a Space press hands over to the "story"
# window, closing the title's.
#
# Usage: title_window.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: title_window.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: title_window.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"

x_session_start 1280x1024x24 || fail "no X session"
game_start "$zappolo"
title=$(game_title) || exit 1
read -r x y w h <<<"$(geometry "$title")"
echo "title window $title: ${w}x$h at $x,$y"

# --- A fixed dialog, centred and focused. -------------------------------------
# Centred up to the window manager's frame (its title bar and borders).
[ $((x + w / 2 - 640)) -ge -20 ] && [ $((x + w / 2 - 640)) -le 20 ] &&
  [ $((y + h / 2 - 512)) -ge -40 ] && [ $((y + h / 2 - 512)) -le 40 ] ||
  fail "the title window is not centred: ${w}x$h at $x,$y on 1280x1024"
props=$(timeout 5 xprop -id "$title" _NET_WM_WINDOW_TYPE _MOTIF_WM_HINTS WM_NORMAL_HINTS _NET_WM_ALLOWED_ACTIONS)
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" || fail "not a dialog: $props"
# Motif: functions move and close only; decorations border, title and menu.
grep -q '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a' <<<"$props" || fail "Motif hints: $props"
grep -q "minimum size: $w by $h" <<<"$props" && grep -q "maximum size: $w by $h" <<<"$props" ||
  fail "not fixed at ${w}x$h: $props"
grep -q 'MAXIMIZE' <<<"$props" && fail "the window manager offers to maximise it: $props"

# --- The title screen is drawn, not a blank frame. ---------------------------
# The window paints on the first expose; give it a moment, then look.
shot_colours() {
  shot "$title" "$X_SESSION_DIR/title.png" || return 1
  colours=$(timeout 10 convert "$X_SESSION_DIR/title.png" -format %k info: 2>/dev/null) || return 1
  [ "$colours" -gt 16 ]
}
colours=0
wait_until 10 shot_colours || fail "the title window looks blank: $colours distinct colours in its screenshot"
echo "title screenshot: $colours distinct colours"
[ -n "${ZAPPOLO_E2E_KEEP:-}" ] && cp "$X_SESSION_DIR/title.png" "$ZAPPOLO_E2E_KEEP"

# --- Exactly what the runner renders. ------------------------------------------
# The window paints through its own caches and presents only what changed;
# none of that may alter a pixel.
scale=$((w / screen_width[Form4]))
printf 'shot %s %s\n' "$X_SESSION_DIR/sim_title.png" "$scale" | "$sim" || fail "zappolo-sim could not render the title"
differ=$(compare -metric AE "$X_SESSION_DIR/title.png" "$X_SESSION_DIR/sim_title.png" null: 2>&1)
[ "$differ" = 0 ] || fail "the title window differs from the runner's title at scale $scale in $differ pixels"
echo "title window equals zappolo-sim's shot at scale $scale"

# --- Space on the focused first button hands over to the story screen. -------
timeout 5 xdotool key space
story=$(game_window Form1) || fail "no story window within 10 s of pressing Space"
wait_until 5 window_gone "$title" || fail "the title window stayed on view after the hand-over to the story screen"
wait_until 5 bash -c "[ \"\$(xdotool getwindowfocus)\" = $story ]" || fail "the story window did not get the focus"

echo "PASS: title window (a centred, focused, fixed dialog), drawn as the runner renders it, Space hands over to the story window"
