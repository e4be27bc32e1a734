// Script text shown back in error messages, made safe for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// `text` with every control byte (C0, DEL, the C1 range) and every byte
// that is not part of valid UTF-8 written as \xHH, and a backslash as \\, so
// an escape sequence in a bad line never reaches the terminal and a NUL no
// longer cuts the message short. Valid UTF-8 text (Japanese too) stays as is.
std::string printable(std::string_view text);

}  // namespace sim
