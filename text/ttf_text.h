// The text rasteriser over SDL_ttf, with faces found through fontconfig.
#pragma once

#include <memory>
#include <string>

#include "render/text.h"

namespace text {

// Opens the text system; nullptr with a one-line reason naming the missing
// package when a face cannot be found.
std::unique_ptr<render::TextRasterizer> open_ttf_text(std::string& error);

}  // namespace text
