// Where a `shot` may write: a regular file or a new one, nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// Writes `bytes` to `path`, replacing a regular file's contents or creating
// it. Refuses, with the reason in `why`, a path holding a NUL byte (it would
// name a shorter file), a symbolic link (it would overwrite its target), a
// directory, and a FIFO or device (one blocks forever, /dev/stdout would mix
// the PNG into the dump stream). Called by the sim's `shot`.
bool write_shot_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why);

}  // namespace sim
