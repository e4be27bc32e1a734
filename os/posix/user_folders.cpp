// The XDG base directories, with their documented fall-backs under HOME,
// and the desktop's pictures folder as xdg-user-dir finds it.
#include "os/user_folders.h"

#include <cstdlib>

#include "os/files.h"
#include "os/xdg_user_dirs.h"

namespace os {

namespace {

struct Place {
  const char* variable;    // the XDG variable that names the base folder
  const char* under_home;  // where the base folder is when it does not
};

Place place_of(UserFolder kind) {
  switch (kind) {
    case UserFolder::config:
      return {"XDG_CONFIG_HOME", "/.config"};
    case UserFolder::state:
      return {"XDG_STATE_HOME", "/.local/state"};
    case UserFolder::data:
      return {"XDG_DATA_HOME", "/.local/share"};
    case UserFolder::pictures:
      return {"XDG_PICTURES_DIR", "/Pictures"};
  }
  return {"XDG_STATE_HOME", "/.local/state"};
}

// An absolute path from the environment; empty otherwise (a relative value
// is ignored, as the XDG rules say).
std::string absolute_variable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

// The base folder of that kind: its variable, else its place under HOME.
// The pictures folder is the desktop's own choice first, in user-dirs.dirs
// beside the settings (its variable is the desktop's session's, if any).
std::string base_folder(UserFolder kind) {
  const Place place = place_of(kind);
  const std::string home = absolute_variable("HOME");
  if (kind == UserFolder::pictures) {
    if (const std::string config = base_folder(UserFolder::config); !config.empty()) {
      std::string text, why;
      // A desktop's list of a dozen lines; anything far larger is none.
      if (read_regular_file(config + "/user-dirs.dirs", 64 * 1024, text, why) == Read::ok)
        if (auto dir = xdg_user_dir(text, place.variable, home)) return *dir;
    }
  }
  if (std::string base = absolute_variable(place.variable); !base.empty()) return base;
  return home.empty() ? home : home + place.under_home;
}

}  // namespace

std::string user_folder(UserFolder kind) {
  const std::string base = base_folder(kind);
  return base.empty() ? base : base + "/zappolo";
}

std::string user_folder_unset(UserFolder kind) {
  return std::string("neither ") + place_of(kind).variable + " nor HOME is set";
}

std::string user_folders_environment() {
  return "  XDG_CONFIG_HOME=DIR    holds the settings (default ~/.config)\n"
         "  XDG_STATE_HOME=DIR     holds the kept recordings (default ~/.local/state)\n"
         "  XDG_DATA_HOME=DIR      holds the best scores (default ~/.local/share)\n";
}

std::string in_folder(const std::string& folder, std::string_view name) {
  return folder + "/" + std::string(name);
}

}  // namespace os
