// A file replaced whole or not at all, so that a crash or a full disk
// mid-write leaves the old file and never half a new one.
#pragma once

#include <string>
#include <string_view>

namespace os {

// Writes `bytes` to a new file beside `path`, flushes it to the disk and
// renames it over `path`; the folder must be there. A symbolic link stays
// one: the file it leads to is replaced, keeping its permission bits (a new
// file gets the umask's). The new file is named as the old one followed by
// `temp_tag` and six characters; what saves killed half way left under that
// pattern (regular files of the user's, not touched for a minute: another
// run may be saving now) is removed first, and nothing else. False with
// `why` (the system's reason, or "it is a directory", "it is not a regular
// file") when it cannot; `path` is then as it was, and the new file is gone.
bool replace_file(const std::string& path, std::string_view bytes, std::string_view temp_tag,
                  std::string& why);

}  // namespace os
