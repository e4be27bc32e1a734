// Where the desktop keeps the player's files: in the game's own folders
// under the ones the system sets aside for each user (os/user_folders.h),
// the settings among the player's configuration, the recordings among what
// programs keep by themselves, the best scores among the player's data.
#pragma once

#include <string>
#include <string_view>

#include "play/file_kind.h"

namespace desktop {

// The path of file (or folder) `name` of `kind`; empty when the environment
// does not say where, with `why` in the words of the variables that would.
std::string where_file_goes(play::FileKind kind, std::string_view name, std::string& why);

}  // namespace desktop
