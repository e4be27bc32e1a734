/*
 * Makes text fit to show on one line: overlong words are cut first, then control characters,
 * backslashes and bytes that are not valid UTF-8 are written as escapes, while other characters
 * pass unchanged.
 */
#include "play/message/printable.h"

#include <cstdint>

namespace message {

namespace {

// The length of the valid UTF-8 sequence at the start of `s` that is not a
// C1 control, or 0.
size_t utf8_length(std::string_view s) {
  // `s` must not be empty, as its first byte is read before any size check.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t lead = byte(0);
  size_t n = 0;
  uint32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    cp = lead & 0x07u;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (byte(i) & 0x3Fu);
  }
  // The least code point each length may hold, indexed by n, which refuses overlong forms: E0 80
  // 80 decodes to 0, below 0x800.
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  if (cp >= 0x80 && cp <= 0x9F) return 0;  // C1 controls: some terminals act on them
  return n;
}

// `text` with every word longer than kLongestWord cut, its length said.
std::string cut_long_words(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    // Only a space ends a word, so a line break counts as part of one. Runs of spaces are kept, as
    // empty words between them.
    const size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    if (word.size() > kLongestWord)
      out.append(word.substr(0, kLongestWord)) += "… (" + std::to_string(word.size()) + " bytes)";
    else
      out += word;
    if (blank == std::string_view::npos) break;
    out += ' ';
    text.remove_prefix(blank + 1);
  }
  return out;
}

std::string escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<uint8_t>(text[i]);
    // Doubled so that a backslash in the text cannot be mistaken for the start of an escape.
    if (c == '\\') {
      out += "\\\\";
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (const size_t n = c >= 0x80 ? utf8_length(text.substr(i)) : 0; n > 0) {
      out += text.substr(i, n);
      i += n;
    } else {
      // Escapes one byte and moves on by one: C2 85, a C1 control, comes out as \xC2\x85.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    }
  }
  return out;
}

}  // namespace

// Cutting first keeps an escape from being split and counts the text's own bytes. A character the
// cut splits has its leftover bytes escaped.
std::string printable(std::string_view text) { return escaped(cut_long_words(text)); }

}  // namespace message
