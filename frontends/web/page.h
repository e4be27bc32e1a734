// What the game's front end asks of the page around the canvas (page.js):
// the framed box, the canvas's pixels, the help dialog and the line shown
// once the game has ended. Each function is a thin call into the page.
#pragma once

#include <cstdint>
#include <string>

namespace web {

class PageFrontEnd;
class PagePads;

// Hands the page the front end its buttons and tests talk to, the largest
// client area of any screen at scale 1, from which it chooses the scale, and
// the storage name the Pad control's setting is kept under; answers that
// first scale.
int page_start(PageFrontEnd* front_end, int largest_width, int largest_height, const std::string& pads_name);
// Frames a screen: its caption in the title bar, a canvas of that many
// pixels; the page names the tab after the screen's design name.
void page_show_screen(const std::string& name, const std::string& caption_utf8, int width, int height);
// Copies a region of RGBA pixels (a whole frame of `width` x `height`) to the canvas.
void page_present(const uint8_t* rgba, int width, int height, int x, int y, int w, int h);
// Empties the help dialog's text, for it to be sent again.
void page_help_clear();
// One line of the help dialog: 0 title, 1 heading, 2 body, 3 gap.
void page_help_line(int style, const std::string& text_utf8);
void page_open_help();
// The game has ended: the page says so and offers to play again.
void page_ended();
// A line for the player at the top of the page, for a while.
void page_message(const std::string& text_utf8);
// Hands the page the game pads its Pad control turns on and off; answers
// whether the player last left them on.
bool page_pads_start(PagePads* pads);
// A game pad was used: the page's touch controls step aside.
void page_pad_used();
// True while the player is away: the tab hidden or the page without focus.
bool page_away();
// Hands the page a picture of the screen, RGBA, to save as a download.
void page_save_shot(const uint8_t* rgba, int width, int height);
// The speed the player chose in the page's settings, kept under
// `stored_name`, in percent (play/speed.h); the design's when none was
// chosen or it is no speed.
int page_speed(const std::string& stored_name);
// True when the page shows the language with this code ("ja", "en"), which
// the player picked with its switch.
bool page_language_is(const std::string& code);

// The best scores' text as the browser keeps it (scores_panel.h).
enum class PageStored { nothing, text, refused };
PageStored page_scores_read(const std::string& key, std::string& text);
// False when the browser refused to keep it.
bool page_scores_write(const std::string& key, const std::string& text);
// Moves the kept text to a new key of its own; that key, or empty.
std::string page_scores_set_aside(const std::string& key);
// Shows the panel beside the canvas, drawn from scores_panel.h's JSON.
void page_scores_show(const std::string& view_json);

}  // namespace web
