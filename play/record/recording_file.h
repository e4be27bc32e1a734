// Opening the files --record and --replay name, for both front ends: a
// directory, a FIFO with no reader or a device must give one clear line,
// never a crash or a game that blocks before its first frame.
#pragma once

#include <cstddef>
#include <string>

namespace record {

// The largest recording replayed: some twenty hours of play at the 3 KB a
// second a busy game writes, and far less memory than a machine has.
inline constexpr size_t kMaxRecordingBytes = 256u << 20;

// Reads the whole recording at `path`. False with the reason in `why` when
// it cannot be opened or read, is larger than kMaxRecordingBytes or is not a
// regular file: a directory, a device (/dev/zero would never end) or a pipe
// (a FIFO with no writer would wait for ever).
bool read_recording_file(const std::string& path, std::string& text, std::string& why);

// Whether a recording may be written at `path`: a regular file or a new one.
// False with the reason in `why` for a directory, a FIFO (opening it would
// block until someone reads) or a device.
bool may_write_recording(const std::string& path, std::string& why);

}  // namespace record
