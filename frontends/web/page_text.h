// Text drawn by the browser itself from the game's own font files, which the
// page loads as web fonts before the game starts; each line comes back as a
// coverage mask for the game's renderer, just as SDL_ttf's lines do on the
// desktop. Made once by the page's main.
#pragma once

#include <memory>

#include "render/text.h"

namespace web {

std::unique_ptr<render::TextRasterizer> open_page_text();

}  // namespace web
