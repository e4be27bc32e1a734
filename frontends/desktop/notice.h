// A message for the player over the game's window, where one started from
// the desktop's menu has no terminal to see it in: a file the game cannot
// write, a replay that stopped. It never blocks, unlike a message box.
// Drawn by the front end over the finished frame, like the paused mark.
#pragma once

#include <string_view>

#include "render/frame.h"
#include "render/text.h"

namespace desktop {

// Draws `message` across the top of `frame`, wrapped at blanks to the
// frame's width, white on a dark panel, at the frame's scale. The top, since
// the title's buttons are at its foot.
void draw_notice(render::Frame& frame, render::TextRasterizer& text, int scale, std::string_view message);

}  // namespace desktop
