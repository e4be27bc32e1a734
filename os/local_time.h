// The wall clock as the player reads it, for the names of files.
#pragma once

#include <ctime>

namespace os {

// `when` in the machine's local time zone.
std::tm local_time(std::time_t when);

}  // namespace os
