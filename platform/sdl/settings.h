// The player's settings, kept between runs in one small text file.
#pragma once

#include <string>

namespace live {

// $XDG_CONFIG_HOME/zappolo/settings.ini, or ~/.config/zappolo/settings.ini
// when XDG_CONFIG_HOME is unset or not absolute; empty when neither it nor
// HOME says where (the settings then live for this run only).
std::string settings_path();

}  // namespace live
