/*
 * Refuses a path with a NUL byte, then leaves the writing and its outcome to
 * os::write_regular_file.
 */
#include "frontends/sim/shot_file.h"

#include "os/files.h"

namespace sim {

bool write_shot_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  if (path.find('\0') != std::string::npos) {
    why = "the path holds a NUL byte";
    return false;
  }
  return os::write_regular_file(path, bytes, why);
}

}  // namespace sim
