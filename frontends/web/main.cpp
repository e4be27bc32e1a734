// The page's game: started by page.js once the web fonts have loaded. Builds
// the game and its front end, which then live as long as the page, and
// offers page.js the few entries its buttons and tests use.
#include <emscripten.h>

#include <random>
#include <sstream>

#include "frontends/web/front_end.h"
#include "frontends/web/gamepad.h"
#include "frontends/web/page_text.h"
#include "play/live_game.h"

namespace {

// Everything the page's game is made of, kept together for its lifetime.
struct PageGame {
  std::unique_ptr<render::TextRasterizer> text = web::open_page_text();
  play::LiveGame live{std::random_device{}()};
  std::ostringstream recording;  // every game, for window.zappolo.recording()
  web::PageFrontEnd front_end{live, *text, recording};
  web::PagePads pads{front_end};
};

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void zp_set_scale(web::PageFrontEnd* fe, int scale) { fe->set_scale(scale); }
EMSCRIPTEN_KEEPALIVE void zp_open_help(web::PageFrontEnd* fe) { fe->open_help(); }
EMSCRIPTEN_KEEPALIVE void zp_help_closed(web::PageFrontEnd* fe) { fe->set_help_open(false); }
EMSCRIPTEN_KEEPALIVE void zp_close(web::PageFrontEnd* fe) { fe->close(); }
EMSCRIPTEN_KEEPALIVE const char* zp_state(web::PageFrontEnd* fe) { return fe->state().c_str(); }
EMSCRIPTEN_KEEPALIVE const char* zp_replay(web::PageFrontEnd* fe, const char* recording) {
  return fe->replay(recording).c_str();
}
EMSCRIPTEN_KEEPALIVE const char* zp_recording(web::PageFrontEnd* fe) { return fe->recording().c_str(); }
EMSCRIPTEN_KEEPALIVE void zp_listen_pads(web::PagePads* pads, int on) { pads->listen(on != 0); }
EMSCRIPTEN_KEEPALIVE int zp_focus_on_button(web::PageFrontEnd* fe) { return fe->focus_on_button() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int zp_scale(web::PageFrontEnd* fe) { return fe->scale(); }
}

int main() {
  // The page keeps running after main returns; so does the game, which is
  // never torn down (closing the tab ends it).
  auto* page_game = new PageGame();
  page_game->front_end.start();
  page_game->pads.start();
  return 0;
}
