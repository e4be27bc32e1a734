#include "os/local_time.h"

namespace os {

std::tm local_time(std::time_t when) {
  // localtime_r: the plain localtime's answer is shared by every caller.
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

}  // namespace os
