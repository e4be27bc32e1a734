/*
 * Builds the settings path from environment variables alone; it neither creates the folders nor
 * checks that the file exists.
 */
#include "platform/sdl/settings.h"

#include <cstdlib>

namespace live {

std::string settings_path() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/zappolo/settings.ini";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/zappolo/settings.ini";
  return {};
}

}  // namespace live
