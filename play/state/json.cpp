/*
 * Writes a key or text value as a quoted JSON string, escaping what JSON does not allow bare.
 */
#include "play/state/json.h"

#include <cstdio>

namespace state {

void Json::string(std::string_view s) {
  out_ += '"';
  for (char ch : s) {
    // Unsigned, or UTF-8 bytes from 0x80 up could count as negative and be escaped below as
    // control characters.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out_ += buf;
        } else {
          out_ += ch;  // UTF-8 passes through as it is
        }
    }
  }
  out_ += '"';
}

}  // namespace state
