// What the game's front end asks of the page around the canvas (page.js):
// the framed box, the canvas's pixels, the help dialog and the line shown
// once the game has ended. Each function is a thin call into the page.
#pragma once

#include <cstdint>
#include <string>

namespace web {

class PageFrontEnd;
class PagePads;

// Hands the page the front end its buttons and tests talk to, and the
// largest client area of any screen at scale 1, from which it chooses the
// scale; answers that first scale.
int page_start(PageFrontEnd* front_end, int largest_width, int largest_height);
// Frames a screen: its caption in the title bar, a canvas of that many
// pixels; the page names the tab after the screen's design name.
void page_show_screen(const std::string& name, const std::string& caption_utf8, int width, int height);
// Copies a region of RGBA pixels (a whole frame of `width` x `height`) to the canvas.
void page_present(const uint8_t* rgba, int width, int height, int x, int y, int w, int h);
// One line of the help dialog: 0 title, 1 heading, 2 body, 3 gap.
void page_help_line(int style, const std::string& text_utf8);
void page_open_help();
// The game has ended: the page says so and offers to play again.
void page_ended();
// Hands the page the game pads its Pad control turns on and off; answers
// whether the player last left them on.
bool page_pads_start(PagePads* pads);
// A game pad was used: the page's touch controls step aside.
void page_pad_used();
// True while the player is away: the tab hidden or the page without focus.
bool page_away();

}  // namespace web
