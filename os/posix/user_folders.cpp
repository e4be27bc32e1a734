// The XDG base directories, with their documented fall-backs under HOME.
#include "os/user_folders.h"

#include <cstdlib>

namespace os {

namespace {

struct Place {
  const char* variable;    // the XDG variable that names the base folder
  const char* under_home;  // where the base folder is when it does not
};

Place place_of(UserFolder kind) {
  return kind == UserFolder::config ? Place{"XDG_CONFIG_HOME", "/.config"}
                                    : Place{"XDG_STATE_HOME", "/.local/state"};
}

}  // namespace

std::string user_folder(UserFolder kind) {
  const Place place = place_of(kind);
  // A relative value is ignored, as the XDG rules say.
  const char* base = std::getenv(place.variable);
  if (base && base[0] == '/') return std::string(base) + "/zappolo";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + place.under_home + "/zappolo";
  return {};
}

std::string user_folder_unset(UserFolder kind) {
  return std::string("neither ") + place_of(kind).variable + " nor HOME is set";
}

std::string in_folder(const std::string& folder, std::string_view name) {
  return folder + "/" + std::string(name);
}

}  // namespace os
