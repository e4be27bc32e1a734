/*
 * Walks the picture catalogue and prints each picture's name, kind, size, used colours and count
 * of transparent pixels as one JSON object.
 */
#include "frontends/sim/assets_listing.h"

#include <cstdio>

#include "game/assets/catalogue.h"
#include "play/state/json.h"

namespace sim {

namespace {

const char* kind_name(forms::PictureKind k) {
  switch (k) {
    case forms::PictureKind::icon:
      return "icon";
    case forms::PictureKind::door:
      return "door";
    case forms::PictureKind::backdrop:
      return "backdrop";
  }
  return "icon";
}

}  // namespace

void print_assets() {
  for (const forms::Picture& p : assets::all()) {
    bool used[16] = {};
    long long transparent = 0;
    for (uint8_t px : p.pixels) {
      // Transparent pixels are counted apart and mark no colour; for the others the mask keeps the
      // index within the 16 entries.
      if (px == forms::kTransparent)
        ++transparent;
      else
        used[px & 15] = true;
    }
    state::Json j;
    j.open().field("name", std::string_view(p.name)).field("kind", std::string_view(kind_name(p.kind)));
    j.field("width", p.width).field("height", p.height).array("colors");
    // Colours come out in ascending order, each once however many pixels have it.
    for (int i = 0; i < 16; ++i)
      if (used[i]) j.value(i);
    j.end_array().field("transparent", transparent).close();
    std::printf("%s\n", j.str().c_str());
  }
  std::fflush(stdout);
}

}  // namespace sim
