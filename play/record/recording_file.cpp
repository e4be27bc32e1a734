#include "play/record/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace record {

bool read_recording_file(const std::string& path, std::string& text, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  text.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = errno;
      ::close(fd);
      if (n == 0) return true;
      why = std::strerror(err);
      return false;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
}

bool may_write_recording(const std::string& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;  // a new file, or opening it will say why not
  if (S_ISREG(st.st_mode)) return true;
  why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
  return false;
}

}  // namespace record
