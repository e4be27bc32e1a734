#!/usr/bin/env bash
# Full screen in a real window manager at 1920 x 1080: F11 fills the screen
# with the frame at the largest integer scale, centred on black, and back;
# Alt+Enter does the same without reaching the game; the next screen's window
# opens full screen too; a click lands where the player sees it; the window
# manager's own full-screen request is served the same way; the choice is
# kept in the settings.
#
# Usage: fullscreen.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: fullscreen.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: fullscreen.sh <path-to-zappolo> <path-to-zappolo-sim>}
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/game.sh"
game_screens "$sim"

x_session_start 1920x1080x24 || fail "no X session"
game_start "$zappolo" --scale 3
title=$(game_title) || exit 1

is_size() { [ "$(geometry "$1" | cut -d' ' -f3-)" = "$2" ]; }

# The part of the screen that is not black: the frame, at its client size times S.
frame_box() { shot root "$X_SESSION_DIR/screen.png" && convert "$X_SESSION_DIR/screen.png" -format "%@" info:; }
frame_is() { [ "$(frame_box)" = "$1" ]; }

# --- F11: the whole screen, the frame at scale 4 in the middle. -----------------
timeout 5 xdotool key F11
wait_until 5 is_size "$title" "1920 1080" || fail "F11: the window is $(geometry "$title"), not full screen"
# Scale 4 fits the title on 1920 x 1080, centred: 1248 x 924 at 336, 78.
fw=$((screen_width[Form4] * 4)) fh=$((screen_height[Form4] * 4))
frame="${fw}x${fh}+$(((1920 - fw) / 2))+$(((1080 - fh) / 2))"
wait_until 5 frame_is "$frame" || fail "F11: the frame covers $(frame_box), not $frame"
[ "$(colour_at "$X_SESSION_DIR/screen.png" 0 0)" = "#000000" ] || fail "F11: the border is not black"
[ -n "${ZAPPOLO_E2E_KEEP_FULLSCREEN:-}" ] && cp "$X_SESSION_DIR/screen.png" "$ZAPPOLO_E2E_KEEP_FULLSCREEN"
echo "F11: full screen, frame $frame"

timeout 5 xdotool key F11
windowed="$((screen_width[Form4] * 3)) $((screen_height[Form4] * 3))"
wait_until 5 is_size "$title" "$windowed" || fail "F11 again: the window is $(geometry "$title"), not $windowed"
echo "F11 again: back to $windowed"

# --- Alt+Enter: the same, and Enter never reaches the focused button. ----------
timeout 5 xdotool key alt+Return
wait_until 5 is_size "$title" "1920 1080" || fail "Alt+Enter: the window is $(geometry "$title")"
sleep 0.5
game_window_now Form4 >/dev/null || fail "Alt+Enter reached the game: the title screen has gone"
grep -q '^fullscreen = true$' "$XDG_CONFIG_HOME/zappolo/settings.ini" || fail "full screen was not saved"
echo "Alt+Enter: full screen, the title still on view, the choice saved"

# --- A click on the hard button where it is drawn, at scale 4. ----------------
# Command1(1): 2760, 2880 twips, 1575 x 255: its middle is at
# (2760 + 787) / 15 x 4 + 336, (2880 + 127) / 15 x 4 + 78 on the screen.
timeout 5 xdotool mousemove 1282 879 click 1
story=$(game_window Form1) || fail "a click on the hard button did not start the story"
wait_until 5 is_size "$story" "1920 1080" || fail "the story window opened at $(geometry "$story"), not full screen"
echo "a click on the button where it is drawn starts the story, whose window opens full screen"

# --- The window manager's own request, both ways. --------------------------------
timeout 5 xdotool key F11
story_windowed="$((screen_width[Form1] * 3)) $((screen_height[Form1] * 3))"
wait_until 5 is_size "$story" "$story_windowed" || fail "F11 on the story: $(geometry "$story")"
wm_state_clear() { timeout 5 xprop -id "$1" _NET_WM_STATE | grep -q '= *$'; }
wait_until 5 wm_state_clear "$story" || fail "the window manager still holds the story full screen"
# The game learns of the window manager's changes from its events: let it
# see this one before the next.
sleep 0.5
timeout 5 wmctrl -i -r "$story" -b add,fullscreen
wait_until 5 is_size "$story" "1920 1080" || fail "the window manager's full screen left $(geometry "$story")"
# The story's frame (1236 x 936 at scale 4) is not all black at its edges,
# so the scale shows in the black border: left and right 342 pixels wide.
border=$(((1920 - screen_width[Form1] * 4) / 2))
story_centred() {
  shot root "$X_SESSION_DIR/screen.png" &&
    [ "$(colour_at "$X_SESSION_DIR/screen.png" $((border - 1)) 540)" = "#000000" ] &&
    [ "$(colour_at "$X_SESSION_DIR/screen.png" $((border + 1)) 100)" != "#000000" ]
}
wait_until 5 story_centred ||
  fail "the window manager's full screen did not centre the frame at scale 4"
timeout 5 xdotool key F11
wait_until 5 is_size "$story" "$story_windowed" || fail "F11 did not leave the window manager's full screen: $(geometry "$story")"
echo "the window manager's full-screen request is served, and F11 leaves it"

echo "PASS: full screen by F11, Alt+Enter and the window manager, centred at scale 4, clicks mapped back"
