#include "os/local_time.h"

namespace os {

std::tm local_time(std::time_t when) {
  // localtime_s: the plain localtime's answer is shared by every caller.
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

}  // namespace os
