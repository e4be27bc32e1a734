// The system's half of files.h: FileHandle's calls, and the calls on a path
// alone. Files through the C runtime's wide calls, so that a path with any
// letters in it opens; always in binary mode (text mode would turn "\n" into "\r\n"
// and stop reading at a Ctrl+Z), never inherited by a child process.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "os/file_handle.h"
#include "os/windows/text.h"

namespace os {

namespace {

constexpr int kFlags = _O_BINARY | _O_NOINHERIT;

FileKind kind_of(unsigned short mode) {
  if ((mode & _S_IFMT) == _S_IFREG) return FileKind::regular;
  return (mode & _S_IFMT) == _S_IFDIR ? FileKind::directory : FileKind::other;
}

}  // namespace

bool FileHandle::open(const std::string& path, Mode mode) {
  close();
  const std::wstring name = windows::wide(path);
  switch (mode) {
    case Mode::read:
      fd_ = ::_wopen(name.c_str(), _O_RDONLY | kFlags);
      break;
    case Mode::write: {
      // A symbolic link or junction is a reparse point: never written through.
      const DWORD attributes = GetFileAttributesW(name.c_str());
      const bool there = attributes != INVALID_FILE_ATTRIBUTES;
      if (there && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        errno = ELOOP;
        return false;
      }
      if (there && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
        return false;
      }
      // A device name such as NUL or COM1 opens as a character device, which
      // look() tells.
      fd_ = ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | kFlags, _S_IREAD | _S_IWRITE);
      break;
    }
    case Mode::create_new:
      fd_ = ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | kFlags, _S_IREAD | _S_IWRITE);
      break;
  }
  return fd_ >= 0;
}

bool FileHandle::look(FileKind& kind, uint64_t& size) const {
  struct _stat64 st {};
  if (::_fstat64(fd_, &st) != 0) return false;
  kind = kind_of(st.st_mode);
  size = static_cast<uint64_t>(st.st_size);
  return true;
}

long FileHandle::read(char* data, size_t size) {
  return ::_read(fd_, data, static_cast<unsigned>(std::min<size_t>(size, 1u << 30)));
}

long FileHandle::write(const uint8_t* data, size_t size) {
  return ::_write(fd_, data, static_cast<unsigned>(std::min<size_t>(size, 1u << 30)));
}

bool FileHandle::truncate() { return ::_chsize_s(fd_, 0) == 0; }

int FileHandle::close_file(int fd) { return ::_close(fd); }

NewFile rename_to_new(const std::string& from, const std::string& to, std::string& why) {
  // Without MOVEFILE_REPLACE_EXISTING a name in use is never replaced.
  if (MoveFileExW(windows::wide(from).c_str(), windows::wide(to).c_str(), MOVEFILE_WRITE_THROUGH))
    return NewFile::made;
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return NewFile::taken;
  why = "Windows error " + std::to_string(error);
  return NewFile::failed;
}

FileKind file_kind(const std::string& path) {
  struct _stat64 st {};
  if (::_wstat64(windows::wide(path).c_str(), &st) != 0) return FileKind::none;
  return kind_of(st.st_mode);
}

}  // namespace os
