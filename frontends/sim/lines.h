// The script reader: one line at a time from a file or from standard input,
// handed over as soon as its line feed arrives (a driver may be talking to
// the sim through a pipe).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace sim {

// No command needs more than a few dozen bytes; the cap refuses a runaway
// line (a binary file, /dev/zero) at once instead of holding all of it.
inline constexpr size_t kMaxLineBytes = 65536;

enum class LineRead {
  line,      // `line` holds the next line, without its line feed or a final CR
  end,       // the input ended
  too_long,  // the line passed kMaxLineBytes; nothing more was read of it
  failed,    // reading failed; errno says why
};

// Called by main (and the fuzz target) once per line until it gets anything
// but `line`. A last line without a line feed still counts as a line.
LineRead read_line(std::FILE* in, std::string& line);

}  // namespace sim
