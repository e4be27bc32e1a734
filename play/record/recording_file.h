// Opening the files --record and --replay name, for both front ends: a
// directory, a FIFO with no reader or a device must give one clear line,
// never a crash or a game that blocks before its first frame.
#pragma once

#include <string>

namespace record {

// Reads the whole recording at `path` (a pipe too: `--replay <(zcat …)`).
// False with the reason in `why` when it cannot be opened or read (a
// directory fails here instead of throwing from inside the stream).
bool read_recording_file(const std::string& path, std::string& text, std::string& why);

// Whether a recording may be written at `path`: a regular file or a new one.
// False with the reason in `why` for a directory, a FIFO (opening it would
// block until someone reads) or a device.
bool may_write_recording(const std::string& path, std::string& why);

}  // namespace record
