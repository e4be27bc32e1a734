// The file calls of files.h, the same on every system over its FileHandle.
#include "os/files.h"

#include <cerrno>
#include <cstring>

#include "os/file_handle.h"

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

bool write_all(FileHandle& file, std::span<const uint8_t> bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const long n = file.write(bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool FileHandle::close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  return close_file(fd) == 0;
}

Read read_regular_file(const std::string& path, size_t max_bytes, std::string& text, std::string& why) {
  text.clear();
  FileHandle file;
  if (!file.open(path, FileHandle::Mode::read)) {
    why = std::strerror(errno);
    return errno == ENOENT ? Read::missing : Read::refused;
  }
  const auto refuse = [&](std::string reason) {
    file.close();
    text.clear();
    why = std::move(reason);
    return Read::refused;
  };
  FileKind kind = FileKind::none;
  uint64_t size = 0;
  if (!file.look(kind, size)) return refuse(std::strerror(errno));
  if (kind == FileKind::directory) return refuse(std::strerror(EISDIR));
  // A FIFO, a device (/dev/zero; NUL, CON or COM1 on Windows): never read
  // without end or waited on.
  if (kind != FileKind::regular) return refuse("it is not a regular file");
  const std::string too_large = "larger than " + std::to_string(max_bytes) + " bytes";
  if (size > max_bytes) return refuse(too_large);
  text.reserve(static_cast<size_t>(size));
  char buffer[65536];
  for (;;) {
    const long n = file.read(buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(std::strerror(errno));
    if (n == 0) break;
    // It may grow while read.
    if (text.size() + static_cast<size_t>(n) > max_bytes) return refuse(too_large);
    text.append(buffer, static_cast<size_t>(n));
  }
  file.close();
  return Read::ok;
}

NewFile make_new_file(const std::string& path, std::string& why) {
  // Created only when new: a file of that name, made a moment ago by
  // another run, is never opened and written over.
  FileHandle file;
  if (file.open(path, FileHandle::Mode::create_new)) return NewFile::made;
  if (errno == EEXIST) return NewFile::taken;
  why = std::strerror(errno);
  return NewFile::failed;
}

bool write_regular_file(const std::string& path, std::span<const uint8_t> bytes, std::string& why) {
  // Not emptied on opening: only a regular file, once checked, loses its
  // contents.
  FileHandle file;
  if (!file.open(path, FileHandle::Mode::write)) {
    why = reason(errno);
    return false;
  }
  FileKind kind = FileKind::none;
  uint64_t size = 0;
  bool ok = file.look(kind, size);
  if (ok && kind != FileKind::regular) {
    why = reason(kind == FileKind::directory ? EISDIR : ENXIO);
    return false;
  }
  ok = ok && file.truncate() && write_all(file, bytes);
  const int err = errno;
  // Closing reports a write that failed late (a full disk on some file systems).
  if (!file.close() && ok) {
    why = std::strerror(errno);
    return false;
  }
  if (!ok) why = std::strerror(err);
  return ok;
}

}  // namespace os
