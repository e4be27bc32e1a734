/*
 * The system calls behind FileOut, their results handed back unchanged.
 */
#include "os/file_out.h"

#include <fcntl.h>
#include <unistd.h>

namespace os {

int FileOut::open_file(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

// May take fewer bytes than `size`; -1 means failure, with errno set.
long FileOut::write_file(int fd, const char* data, size_t size) { return ::write(fd, data, size); }

int FileOut::close_file(int fd) { return ::close(fd); }

}  // namespace os
