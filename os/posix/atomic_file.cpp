#include "os/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

namespace os {

namespace {

namespace fs = std::filesystem;

// A save in progress in another running game takes milliseconds; a file of
// ours untouched for longer was left by a save that was killed.
constexpr std::time_t kLeftoverAgeSeconds = 60;

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string link_target(const std::string& path) {
  fs::path target = path;
  std::error_code ec;
  // As many links as the system itself follows before giving up (ELOOP).
  for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.lexically_normal().string();
}

bool is_temp_name(std::string_view name, std::string_view base, std::string_view tag) {
  if (name.size() != base.size() + tag.size() + 6 || !name.starts_with(base) ||
      name.substr(base.size(), tag.size()) != tag)
    return false;
  const std::string_view tail = name.substr(base.size() + tag.size());
  return std::all_of(tail.begin(), tail.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

void remove_leftovers(const std::string& path, std::string_view temp_tag) {
  const fs::path target = path;
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string base = target.filename().string();
  std::error_code ec;
  const std::time_t now = std::time(nullptr);
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    struct stat st {};
    if (!is_temp_name(name, base, temp_tag) || ::lstat(entry.path().c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || now - st.st_mtime <= kLeftoverAgeSeconds)
      continue;
    ::unlink(entry.path().c_str());
  }
}

// Creates PREFIX followed by six letters or digits, a name of its own,
// beside the target. Its mode is asked for as 0666 so that the kernel takes
// the umask off: reading the umask would set it, for the whole process, for
// a moment.
int open_temp(const fs::path& dir, const std::string& prefix, std::string& temp) {
  static constexpr std::string_view kLetters =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint64_t bits = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
    std::string name = prefix;
    for (int i = 0; i < 6; ++i, bits /= kLetters.size()) name += kLetters[bits % kLetters.size()];
    temp = (dir / name).string();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool replace_file(const std::string& path, std::string_view text, std::string_view temp_tag,
                  std::string& why) {
  const fs::path target = link_target(path);
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string base = target.filename().string();
  remove_leftovers(target.string(), temp_tag);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    why = S_ISDIR(old.st_mode) ? "it is a directory" : "it is not a regular file";
    return false;
  }
  std::string temp;
  const int fd = open_temp(dir, base + std::string(temp_tag), temp);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // A new file has the mode the kernel gave the temporary one (0666 less the
  // umask); one that is replaced keeps its own.
  const bool written =
      write_all(fd, text) && (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && ::fsync(fd) == 0;
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  const int close_errno = errno;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    why = std::strerror(!written ? write_errno : !closed ? close_errno : errno);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
  return true;
}

}  // namespace os
