/*
 * Gives an environment variable its default where it is missing or empty.
 */
#include "os/environment.h"

#include <cstdlib>

namespace os {

void set_environment_default(const char* name, const char* value) {
  const char* set = std::getenv(name);
  if (!set || !*set) _putenv_s(name, value);
}

}  // namespace os
