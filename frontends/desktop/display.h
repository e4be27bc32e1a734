// Opening the display the live game draws on, and telling the player when
// something fatal happens once it is open.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

// Starts SDL's video on a real display: the driver SDL_VIDEODRIVER names
// when the player set it, otherwise the X11 display DISPLAY names. On
// Wayland that is XWayland, even when SDL_VIDEODRIVER asks for wayland (one
// line on standard error then says why). SDL left alone falls back to a
// driver that draws nowhere, and the game would then run unseen for ever.
// Returns the reason, for one line on standard error, when there is no
// display; empty once video is up.
std::string open_display();

// Says `message` on standard error, one line after "zappolo: ", made safe
// for a terminal (message/printable.h): it may hold what a file held.
void say(std::string_view message);

// Says a fatal error that keeps the game from starting on standard error
// and, once a display is open, in a message box too: a game started from the
// desktop's menu has no terminal. Anything later is said without a box
// (notice.h), which would hold up a logout.
void report_fatal(const std::string& message);

}  // namespace desktop
