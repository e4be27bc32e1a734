// Frames as PNG files: screenshots for the sim and the art contact sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/frame.h"

namespace render {

// The PNG file of a frame: 8-bit RGB, or RGBA with `alpha`; empty for an
// empty frame. Used by write_png and by the sim, which opens its own file.
std::vector<uint8_t> encode_png(const Frame& frame, bool alpha = false);

// Writes encode_png's bytes to `path`; false if the file cannot be written.
bool write_png(const Frame& frame, const std::string& path, bool alpha = false);

}  // namespace render
