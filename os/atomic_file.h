// A file replaced whole or not at all, so that a crash or a full disk
// mid-write leaves the old file and never half a new one.
#pragma once

#include <string>
#include <string_view>

namespace os {

// Writes `bytes` to a new file beside `path`, flushes it to the disk and
// renames it over `path`. The folder must be there. False with `why` (the
// system's reason) when it cannot; `path` is then as it was, and the new file
// is gone.
bool replace_file(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace os
