#include "os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace os {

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

bool write_all(int fd, std::span<const uint8_t> bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

Read read_regular_file(const std::string& path, size_t max_bytes, std::string& text, std::string& why) {
  text.clear();
  // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return errno == ENOENT ? Read::missing : Read::refused;
  }
  const auto refuse = [&](std::string reason) {
    ::close(fd);
    text.clear();
    why = std::move(reason);
    return Read::refused;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refuse(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return refuse(std::strerror(EISDIR));
  if (!S_ISREG(st.st_mode)) return refuse("it is not a regular file");
  const std::string too_large = "larger than " + std::to_string(max_bytes) + " bytes";
  if (static_cast<uint64_t>(st.st_size) > max_bytes) return refuse(too_large);
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(std::strerror(errno));
    if (n == 0) break;
    // It may grow while read.
    if (text.size() + static_cast<size_t>(n) > max_bytes) return refuse(too_large);
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return Read::ok;
}

FileKind file_kind(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileKind::none;
  if (S_ISREG(st.st_mode)) return FileKind::regular;
  return S_ISDIR(st.st_mode) ? FileKind::directory : FileKind::other;
}

NewFile make_new_file(const std::string& path, std::string& why) {
  // O_EXCL: a file of that name, made a moment ago by another run, is never
  // opened and written over.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    return NewFile::made;
  }
  if (errno == EEXIST) return NewFile::taken;
  why = std::strerror(errno);
  return NewFile::failed;
}

bool write_regular_file(const std::string& path, std::span<const uint8_t> bytes, std::string& why) {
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

}  // namespace os
