#!/usr/bin/env bash
# The fixed windows under a real window manager (X_SESSION_WM: openbox,
# icewm, fluxbox, xfwm4, i3): each asks for no maximise and no resizing; a
# window manager that resizes or maximises one anyway sees the game ask for
# its own size back; the help window belongs to the game's window on view
# (WM_TRANSIENT_FOR), through a hand-over too, and holds its size the same way.
#
# Usage: X_SESSION_WM=icewm fixed_size.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: fixed_size.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: fixed_size.sh <path-to-zappolo> <path-to-zappolo-sim>}
wm=${X_SESSION_WM:-openbox}
source "$(dirname "$0")/../lib/x_session.sh"
source "$(dirname "$0")/../lib/game.sh"
game_screens "$sim"

x_session_start 1280x1024x24 || fail "no X session under $wm"
game_start "$zappolo" --scale 2
title=$(game_title) || exit 1
read -r _ _ w h <<<"$(geometry "$title")"
[ "$w x $h" = "624 x 462" ] || fail "$wm: the title window is ${w}x$h, not 624x462"

is_size() { [ "$(geometry "$1" | cut -d' ' -f3-)" = "$2" ]; }
wm_state() { timeout 5 xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
not_maximised() { ! wm_state "$1" | grep -q MAXIMIZED; }
# The window manager handles requests in order: once it has served a
# harmless later one (keep above, then not), it has served the one before.
wm_served_all() {
  timeout 5 wmctrl -i -r "$1" -b add,above || return 1
  wait_until 5 bash -c "timeout 5 xprop -id $1 _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" || return 1
  timeout 5 wmctrl -i -r "$1" -b remove,above
}

# --- What the window asks for. --------------------------------------------------
props=$(timeout 5 xprop -id "$title" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)
grep -q '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a' <<<"$props" || fail "$wm: Motif hints: $props"
if grep -q '_NET_WM_ALLOWED_ACTIONS(ATOM) =' <<<"$props"; then
  grep -q 'MAXIMIZE' <<<"$props" && fail "$wm offers to maximise the fixed window: $props"
  grep -q 'MINIMIZE' <<<"$props" && minimise="offers minimise" || minimise="offers no minimise"
  echo "$wm offers no maximise and $minimise"
else
  echo "$wm publishes no allowed actions"
fi

# --- A resize by the window manager is undone. ---------------------------------
timeout 5 xdotool windowsize "$title" 400 300 || fail "$wm: xdotool could not resize"
wm_served_all "$title" || fail "$wm: the window manager did not serve a request"
wait_until 10 is_size "$title" "624 462" || fail "$wm: after a resize the window stays $(geometry "$title")"
echo "$wm: a resize to 400x300 comes back to 624x462"

# --- A maximise by the window manager is undone. -------------------------------
timeout 5 wmctrl -i -r "$title" -b add,maximized_vert,maximized_horz || fail "$wm: wmctrl could not maximise"
wm_served_all "$title" || fail "$wm: the window manager did not serve a request"
wait_until 10 bash -c "$(declare -f geometry is_size wm_state not_maximised); is_size $title '624 462' && not_maximised $title" ||
  fail "$wm: after a maximise the window is $(geometry "$title"), state $(wm_state "$title")"
echo "$wm: a maximise comes back to 624x462, not maximised"

# --- The help window belongs to the window on view. ----------------------------
transient_for() { timeout 5 xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id # $(printf '0x%x' "$2")\$"; }
timeout 5 xdotool key F1
help=$(game_window help) || fail "$wm: F1 opened no help window"
wait_until 5 transient_for "$help" "$title" ||
  fail "$wm: the help window is not transient for the title: $(xprop -id "$help" WM_TRANSIENT_FOR)"
read -r _ _ hw hh <<<"$(geometry "$help")"
timeout 5 xdotool windowsize "$help" 300 200 || fail "$wm: xdotool could not resize the help window"
wm_served_all "$help" || fail "$wm: the window manager did not serve a request"
wait_until 10 is_size "$help" "$hw $hh" || fail "$wm: the resized help window stays $(geometry "$help"), not ${hw}x$hh"
echo "$wm: the help window is transient for the title, and holds its size ${hw}x$hh"

timeout 5 xdotool windowfocus --sync "$title" 2>/dev/null || true
timeout 5 xdotool key space
story=$(game_window Form1) || fail "$wm: Space on the title did not start the story"
wait_until 5 transient_for "$help" "$story" ||
  fail "$wm: after the hand-over the help window is not transient for the story: $(xprop -id "$help" WM_TRANSIENT_FOR)"
echo "$wm: after the hand-over the help window belongs to the story window"

echo "PASS: under $wm the fixed windows hold their size and the help window belongs to the game's window"
