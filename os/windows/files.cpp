// Files through the C runtime's wide calls, so that a path with any letters
// in it opens; always in binary mode (text mode would turn "\n" into "\r\n"
// and stop reading at a Ctrl+Z), never inherited by a child process.
#include "os/files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "os/windows/text.h"

namespace os {

namespace {

constexpr int kFlags = _O_BINARY | _O_NOINHERIT;

bool write_all(int fd, std::span<const uint8_t> bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const size_t chunk = std::min<size_t>(bytes.size() - done, 1 << 30);
    const int n = ::_write(fd, bytes.data() + done, static_cast<unsigned>(chunk));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

Read read_regular_file(const std::string& path, size_t max_bytes, std::string& text, std::string& why) {
  text.clear();
  const int fd = ::_wopen(windows::wide(path).c_str(), _O_RDONLY | kFlags);
  if (fd < 0) {
    why = std::strerror(errno);
    return errno == ENOENT ? Read::missing : Read::refused;
  }
  const auto refuse = [&](std::string reason) {
    ::_close(fd);
    text.clear();
    why = std::move(reason);
    return Read::refused;
  };
  struct _stat64 st {};
  if (::_fstat64(fd, &st) != 0) return refuse(std::strerror(errno));
  // A device name (NUL, CON, COM1) opens as a character device.
  if ((st.st_mode & _S_IFMT) != _S_IFREG) return refuse("it is not a regular file");
  const std::string too_large = "larger than " + std::to_string(max_bytes) + " bytes";
  if (static_cast<uint64_t>(st.st_size) > max_bytes) return refuse(too_large);
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const int n = ::_read(fd, buffer, sizeof buffer);
    if (n < 0) return refuse(std::strerror(errno));
    if (n == 0) break;
    // It may grow while read.
    if (text.size() + static_cast<size_t>(n) > max_bytes) return refuse(too_large);
    text.append(buffer, static_cast<size_t>(n));
  }
  ::_close(fd);
  return Read::ok;
}

FileKind file_kind(const std::string& path) {
  struct _stat64 st {};
  if (::_wstat64(windows::wide(path).c_str(), &st) != 0) return FileKind::none;
  if ((st.st_mode & _S_IFMT) == _S_IFREG) return FileKind::regular;
  return (st.st_mode & _S_IFMT) == _S_IFDIR ? FileKind::directory : FileKind::other;
}

NewFile make_new_file(const std::string& path, std::string& why) {
  // _O_EXCL: a file of that name, made a moment ago by another run, is never
  // opened and written over.
  const int fd =
      ::_wopen(windows::wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | kFlags, _S_IREAD | _S_IWRITE);
  if (fd >= 0) {
    ::_close(fd);
    return NewFile::made;
  }
  if (errno == EEXIST) return NewFile::taken;
  why = std::strerror(errno);
  return NewFile::failed;
}

bool write_regular_file(const std::string& path, std::span<const uint8_t> bytes, std::string& why) {
  const std::wstring name = windows::wide(path);
  // A symbolic link or junction is a reparse point: never written through.
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      why = "it is a symbolic link";
      return false;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      why = "it is a directory";
      return false;
    }
  }
  // No _O_TRUNC yet: only a regular file, once checked, loses its contents
  // (a device name such as NUL or COM1 opens as a character device).
  const int fd = ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | kFlags, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    why = errno == EACCES && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
              ? "it is a directory"
              : std::strerror(errno);
    return false;
  }
  struct _stat64 st {};
  bool ok = ::_fstat64(fd, &st) == 0;
  if (ok && (st.st_mode & _S_IFMT) != _S_IFREG) {
    why = "it is not a regular file";
    ::_close(fd);
    return false;
  }
  ok = ok && ::_chsize_s(fd, 0) == 0 && write_all(fd, bytes);
  const int err = errno;
  if (::_close(fd) != 0 && ok) {
    why = std::strerror(errno);
    return false;
  }
  if (!ok) why = std::strerror(err);
  return ok;
}

}  // namespace os
