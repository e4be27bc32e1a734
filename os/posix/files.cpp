// The system's half of files.h: FileHandle's calls, and the calls on a
// path alone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "os/file_handle.h"

namespace os {

namespace {

FileKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::regular;
  return S_ISDIR(mode) ? FileKind::directory : FileKind::other;
}

}  // namespace

bool FileHandle::open(const std::string& path, Mode mode) {
  close();
  switch (mode) {
    case Mode::read:
      // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
      fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      break;
    case Mode::write:
      fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
      break;
    case Mode::create_new:
      fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      break;
  }
  return fd_ >= 0;
}

bool FileHandle::look(FileKind& kind, uint64_t& size) const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return false;
  kind = kind_of(st.st_mode);
  size = static_cast<uint64_t>(st.st_size);
  return true;
}

long FileHandle::read(char* data, size_t size) { return ::read(fd_, data, size); }

long FileHandle::write(const uint8_t* data, size_t size) { return ::write(fd_, data, size); }

bool FileHandle::truncate() { return ::ftruncate(fd_, 0) == 0; }

int FileHandle::close_file(int fd) { return ::close(fd); }

NewFile rename_to_new(const std::string& from, const std::string& to, std::string& why) {
  // A hard link fails on a name in use, where rename(2) would replace it;
  // the old name goes only once the new one is there.
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return NewFile::taken;
    why = std::strerror(errno);
    return NewFile::failed;
  }
  if (::unlink(from.c_str()) != 0) {
    why = std::strerror(errno);
    ::unlink(to.c_str());  // the file stays under its old name alone
    return NewFile::failed;
  }
  return NewFile::made;
}

FileKind file_kind(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileKind::none;
  return kind_of(st.st_mode);
}

}  // namespace os
