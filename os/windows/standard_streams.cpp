#include "os/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>

namespace os {

int standard_output_error() { return ::_get_osfhandle(::_fileno(stdout)) == -1 ? EBADF : 0; }

void binary_output_streams() {
  // Text mode would write each "\n" as "\r\n".
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace os
