// The folders a desktop names in ~/.config/user-dirs.dirs (the pictures
// folder, the documents folder, …), read the way xdg-user-dir reads them:
// lines XDG_NAME_DIR="$HOME/Path" or XDG_NAME_DIR="/Path", the last one
// counting. No system call: the posix half of user_folders.h reads the file
// and hands its text here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// The folder the text assigns to `name` ("XDG_PICTURES_DIR"), "$HOME"
// replaced by `home`; nullopt when it assigns none, or only a relative one,
// or one under an empty `home`.
std::optional<std::string> xdg_user_dir(std::string_view text, std::string_view name, std::string_view home);

}  // namespace os
