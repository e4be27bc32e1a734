/*
 * Builds a game on a virtual clock without starting it and prints one JSON object per screen,
 * joining the design's name and client size with the live screen's caption and its size in pixels
 * at scale 1.
 */
#include "frontends/sim/screens_listing.h"

#include <cstdio>

#include "forms/virtual_driver.h"
#include "game/screens/game.h"
#include "play/state/json.h"
#include "render/renderer.h"

namespace sim {

void print_screens(const lang::Words& words) {
  // Designs only: the game is built but never started, so no screen loads.
  forms::VirtualClock clock(0);
  Game game(clock, 0, words);
  for (const forms::Screen* s : game.rt.screens()) {
    const forms::ScreenDesign& d = s->design();
    const render::Rect px = render::client_rect(*s, 1);
    state::Json j;
    j.open().field("name", d.name).field("caption", s->caption());
    j.field("client_width", d.client_width).field("client_height", d.client_height);
    j.field("width", px.width()).field("height", px.height()).close();
    std::printf("%s\n", j.str().c_str());
  }
  std::fflush(stdout);
}

}  // namespace sim
