// Binary, never inherited, through the wide call so any path opens.
#include "os/file_out.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>

#include "os/windows/text.h"

namespace os {

int FileOut::open_file(const std::string& path) {
  return ::_wopen(windows::wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

long FileOut::write_file(int fd, const char* data, size_t size) {
  return ::_write(fd, data, static_cast<unsigned>(std::min<size_t>(size, 1u << 30)));
}

int FileOut::close_file(int fd) { return ::_close(fd); }

}  // namespace os
