// The page's input through Emscripten's HTML5 events: keys anywhere on the
// page, the mouse on the canvas (#screen; the page captures the pointer while
// a button is held, so a drag past the edge still reaches the screen), and
// the page's focus and visibility. Registered once by the front end.
#pragma once

namespace web {

class PageFrontEnd;

void register_input(PageFrontEnd& front_end);
// The game has ended: every key, click and focus change is the page's again
// (Tab and Enter reach its "Play again").
void release_input();

}  // namespace web
