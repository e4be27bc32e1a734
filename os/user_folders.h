// Where this player's files of the game go: the settings, the kept
// recordings, the best scores and the screenshots each in a folder of the
// game's own under the places the system sets aside for them.
#pragma once

#include <string>
#include <string_view>

namespace os {

enum class UserFolder {
  config,    // what the player chose: the settings
  state,     // what the game keeps by itself: the recordings
  data,      // what the player won: the best scores
  pictures,  // what the player asked to keep: the screenshots (F12)
};

// The game's own folder of that kind for this user, without a trailing
// slash; empty when the environment does not say where.
std::string user_folder(UserFolder kind);

// Why user_folder(kind) is empty, in the words of the settings that would
// say where ("neither XDG_CONFIG_HOME nor HOME is set").
std::string user_folder_unset(UserFolder kind);

// The help's lines on the environment variables that say where these
// folders are ("  XDG_CONFIG_HOME=DIR    holds the settings (default
// ~/.config)\n", ...); empty where no variable does (Windows' known folders).
std::string user_folders_environment();

// `name` inside `folder`, joined by the system's own separator ("/", or "\"
// on Windows); an empty name gives the folder with a trailing separator.
std::string in_folder(const std::string& folder, std::string_view name);

}  // namespace os
