// The installed font files, found by family name through the system's font
// service.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The file of each family in `families`, in their order, matched by that
// very family (a font service answers an unknown name with some other face):
// an empty string for a family not installed. Empty as a whole, with `error`
// set, when the service could not be asked at all.
std::vector<std::string> find_font_files(std::span<const std::string_view> families, std::string& error);

// What the player can do about a family find_font_files did not find, which
// `package` ships on Debian: install it, or, where the game carries its
// fonts, unpack them again.
std::string missing_font_remedy(std::string_view package);

}  // namespace os
