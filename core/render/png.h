// Frames as PNG files: screenshots for the sim and the art contact sheet.
#pragma once

#include <string>

#include "core/render/frame.h"

namespace render {

// Writes 8-bit RGB, or RGBA with `alpha`; false if the file cannot be written.
bool write_png(const Frame& frame, const std::string& path, bool alpha = false);

}  // namespace render
