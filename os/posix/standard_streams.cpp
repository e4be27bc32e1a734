#include "os/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace os {

int standard_output_error() { return ::fcntl(STDOUT_FILENO, F_GETFD) == -1 ? errno : 0; }

void binary_output_streams() {}  // POSIX streams are bytes already

}  // namespace os
