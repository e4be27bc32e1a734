/*
 * Gives an environment variable a value unless it exists, even empty.
 */
#include "os/environment.h"

#include <stdlib.h>

namespace os {

void set_environment_default(const char* name, const char* value) { setenv(name, value, 0); }

}  // namespace os
