// The 26 pictures of the game, compiled into the binary from game/assets/*.xpm.
#pragma once

#include <span>
#include <string_view>

#include "forms/picture.h"

namespace assets {

// Every catalogued picture, sorted by name. Parsed once, on first use.
std::span<const forms::Picture> all();

// The picture with that catalogue name; nullptr when there is none.
const forms::Picture* find(std::string_view name);

// The picture with that name; a name missing from the catalogue is a
// programming error and stops the program with a message.
const forms::Picture& picture(std::string_view name);

}  // namespace assets
