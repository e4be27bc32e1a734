// The page's game: started by page.js once the web fonts have loaded. Builds
// the game and its front end, which then live as long as the page, and
// offers page.js the few entries its buttons and tests use.
#include <emscripten.h>

#include <random>
#include <sstream>
#include <string>

#include "frontends/web/front_end.h"
#include "frontends/web/gamepad.h"
#include "frontends/web/page.h"
#include "frontends/web/page_text.h"
#include "lang/texts.h"
#include "play/live_game.h"

namespace {

// The language the player picked on the page; the design's Japanese unless
// the page says another.
const lang::Words& page_words() {
  for (const lang::Words* words : lang::kLanguages)
    if (web::page_language_is(std::string(words->code()))) return *words;
  return lang::kJapaneseWords;
}

// Everything the page's game is made of, kept together for its lifetime.
struct PageGame {
  std::unique_ptr<render::TextRasterizer> text = web::open_page_text();
  play::LiveGame live{std::random_device{}(), away::steady_time(), page_words(),
                      web::page_speed(web::stored_setting("speed"))};
  std::ostringstream recording;  // every game, for window.zappolo.recording()
  web::PageFrontEnd front_end{live, *text, recording};
  web::PagePads pads{front_end};
};

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void zp_set_scale(web::PageFrontEnd* fe, int scale) { fe->set_scale(scale); }
EMSCRIPTEN_KEEPALIVE void zp_open_help(web::PageFrontEnd* fe) { fe->open_help(); }
EMSCRIPTEN_KEEPALIVE void zp_help_closed(web::PageFrontEnd* fe) { fe->set_help_open(false); }
// The page's settings dialog: the game waits while it is open, as for the help.
EMSCRIPTEN_KEEPALIVE void zp_settings_open(web::PageFrontEnd* fe, int open) { fe->set_help_open(open != 0); }
EMSCRIPTEN_KEEPALIVE int zp_speed(web::PageFrontEnd* fe) { return fe->speed(); }
EMSCRIPTEN_KEEPALIVE void zp_save_shot(web::PageFrontEnd* fe) { fe->save_shot(); }
EMSCRIPTEN_KEEPALIVE void zp_close(web::PageFrontEnd* fe) { fe->close(); }
EMSCRIPTEN_KEEPALIVE const char* zp_state(web::PageFrontEnd* fe) { return fe->state().c_str(); }
EMSCRIPTEN_KEEPALIVE const char* zp_replay(web::PageFrontEnd* fe, const char* recording) {
  return fe->replay(recording).c_str();
}
EMSCRIPTEN_KEEPALIVE const char* zp_recording(web::PageFrontEnd* fe) { return fe->recording().c_str(); }
EMSCRIPTEN_KEEPALIVE const char* zp_set_keys(web::PageFrontEnd* fe, const char* names) {
  return fe->set_keys(names).c_str();
}
EMSCRIPTEN_KEEPALIVE void zp_listen_pads(web::PagePads* pads, int on) { pads->listen(on != 0); }
EMSCRIPTEN_KEEPALIVE int zp_focus_on_button(web::PageFrontEnd* fe) { return fe->focus_on_button() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int zp_scale(web::PageFrontEnd* fe) { return fe->scale(); }
EMSCRIPTEN_KEEPALIVE void zp_name_score(web::PageFrontEnd* fe, const char* typed) { fe->name_score(typed); }
}

int main() {
  // The page keeps running after main returns; so does the game, which is
  // never torn down (closing the tab ends it).
  auto* page_game = new PageGame();
  page_game->front_end.start();
  page_game->pads.start();
  return 0;
}
