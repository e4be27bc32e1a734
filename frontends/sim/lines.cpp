/*
 * Builds a line byte by byte, taking nothing from the stream beyond its line feed.
 */
#include "frontends/sim/lines.h"

#include <cerrno>

namespace sim {

LineRead read_line(std::FILE* in, std::string& line) {
  line.clear();
  for (;;) {
    const int c = std::getc(in);
    if (c == EOF) {
      if (std::ferror(in)) return LineRead::failed;
      if (line.empty()) return LineRead::end;
      break;
    }
    if (c == '\n') break;
    // Tested before appending, so exactly 65536 bytes still pass; a final CR counts towards them.
    if (line.size() == kMaxLineBytes) return LineRead::too_long;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::line;
}

}  // namespace sim
