// A new file beside the old one, flushed to the disk, then moved over it by
// MoveFileEx, which, unlike the C runtime's rename, replaces a file that is
// there; write-through, it returns once the new name is on the disk. Windows
// users do not make the settings file a symbolic link: it is replaced as it
// is, and a new file gets the folder's permissions.
#include "os/atomic_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "os/windows/text.h"

namespace os {

namespace {

// A save in progress in another running game takes milliseconds; a file of
// ours untouched for longer was left by a save that was killed.
constexpr ULONGLONG kLeftoverAge100ns = 60ull * 10'000'000;

ULONGLONG as_number(FILETIME t) { return (ULONGLONG{t.dwHighDateTime} << 32) | t.dwLowDateTime; }

// Removes the old leftovers named `target` + tag + six characters.
void remove_leftovers(const std::wstring& target, const std::wstring& tag) {
  const std::wstring folder = target.substr(0, target.find_last_of(L"\\/") + 1);
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((target + tag + L"??????").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME now_time;
  GetSystemTimeAsFileTime(&now_time);
  const ULONGLONG now = as_number(now_time);
  do {
    const bool plain = !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    if (plain && now - as_number(found.ftLastWriteTime) > kLeftoverAge100ns)
      DeleteFileW((folder + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes, std::string_view temp_tag,
                  std::string& why) {
  const std::wstring target = windows::wide(path);
  const std::wstring tag = windows::wide(std::string(temp_tag));
  remove_leftovers(target, tag);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    why = "it is a directory";
    return false;
  }
  std::wstring temp;
  int fd = -1;
  // Six characters of this run's own; _O_EXCL never takes a name in use.
  for (unsigned n = 0; fd < 0 && n < 100; ++n) {
    wchar_t tail[8];
    swprintf(tail, 8, L"%02x%04x", n, static_cast<unsigned>(GetCurrentProcessId() & 0xFFFF));
    temp = target + tag + tail;
    fd = ::_wopen(temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const int n = ::_write(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool written = done == bytes.size() && ::_commit(fd) == 0;
  const int saved_errno = errno;
  const bool closed = ::_close(fd) == 0;
  if (!written || !closed) {
    why = std::strerror(written ? errno : saved_errno);
    ::_wremove(temp.c_str());
    return false;
  }
  if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    why = std::system_category().message(static_cast<int>(GetLastError()));
    ::_wremove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace os
