// The process's environment, which libraries loaded later read.
#pragma once

namespace os {

// Sets `name` to `value` unless the player has set it already.
void set_environment_default(const char* name, const char* value);

}  // namespace os
