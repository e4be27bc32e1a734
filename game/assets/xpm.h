// Reading the XPM pictures the catalogue is compiled from.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "forms/picture.h"

namespace assets {

// Parses an XPM held as its C array of strings (one character per pixel).
// Every colour must be one of the 16 palette colours or None (transparent).
// On failure returns false and says why in `error`.
bool parse_xpm(std::string_view name, std::span<const char* const> lines, forms::Picture& out,
               std::string& error);

}  // namespace assets
