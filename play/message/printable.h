// What a file, a script or the command line held, shown back in a message
// (the runner's, the desktop game's on standard error and in its window),
// made safe for a terminal and kept short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace message {

// `text` with every control byte (C0, DEL, the C1 range) and every byte
// that is not part of valid UTF-8 written as \xHH, and a backslash as \\, so
// an escape sequence in a bad line never reaches the terminal and a NUL no
// longer cuts the message short. Valid UTF-8 text (Japanese too) stays as is.
// A word (bytes between blanks) longer than kLongestWord bytes is cut there,
// its length said after it: "… (N bytes)".
std::string printable(std::string_view text);

// Far longer than any path or name a message holds.
inline constexpr size_t kLongestWord = 200;

}  // namespace message
