#include "frontends/sim/shot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sim {

namespace {

std::string reason(int err) {
  switch (err) {
    case ELOOP:
      return "it is a symbolic link";
    case EISDIR:
      return "it is a directory";
    case ENXIO:  // a FIFO with no reader, opened without blocking
      return "it is not a regular file";
    default:
      return std::strerror(err);
  }
}

bool write_all(int fd, const std::vector<uint8_t>& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool write_shot_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  if (path.find('\0') != std::string::npos) {
    why = "the path holds a NUL byte";
    return false;
  }
  // No O_TRUNC yet: only a regular file, once checked, loses its contents.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = reason(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    why = reason(S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
    ::close(fd);
    return false;
  }
  ok = ok && ::ftruncate(fd, 0) == 0 && write_all(fd, bytes);
  const int err = errno;
  // close reports a write that failed late (a full disk on some file systems).
  if (::close(fd) != 0 && ok) {
    why = std::strerror(errno);
    return false;
  }
  if (!ok) why = std::strerror(err);
  return ok;
}

}  // namespace sim
