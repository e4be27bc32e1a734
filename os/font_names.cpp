/*
 * Finds the name table through a font file's table directory, then collects the family names from
 * that table's records as UTF-8. The two steps take separate byte spans, so a caller can read the
 * file's head first and then just the range it names. Both read their fields through a
 * bounds-checked Reader.
 */
#include "os/font_names.h"

#include <algorithm>
#include <cstdint>

namespace os {

namespace {

// Big-endian fields, read only inside the bytes there are.
struct Reader {
  std::span<const unsigned char> bytes;
  // Compares by subtraction, since at + n could wrap round for a huge offset.
  bool has(size_t at, size_t n) const { return at <= bytes.size() && n <= bytes.size() - at; }
  // A field past the end reads as 0, so a truncated table gives a count of 0 and its loop never
  // runs.
  uint32_t u16(size_t at) const { return has(at, 2) ? uint32_t{bytes[at]} << 8 | bytes[at + 1] : 0; }
  uint32_t u32(size_t at) const { return u16(at) << 16 | u16(at + 2); }
};

// U+00E9 takes the second branch and becomes the bytes C3 A9.
void append_utf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A name record's text: UTF-16 for the Unicode and Windows platforms (0, 3),
// one byte a character for the Macintosh's Roman (1, 0), of which only ASCII
// is kept; empty for any other encoding.
std::string decode(const Reader& r, size_t at, size_t length, uint32_t platform, uint32_t encoding) {
  std::string out;
  if (platform == 1 && encoding == 0) {
    // Indexes the bytes unchecked: the caller must have tested that at and length lie inside the
    // table.
    for (size_t i = 0; i < length; ++i)
      if (r.bytes[at + i] < 0x80) out += static_cast<char>(r.bytes[at + i]);
    return out;
  }
  if (platform != 0 && platform != 3) return out;
  for (size_t i = 0; i + 1 < length; i += 2) {
    uint32_t c = r.u16(at + i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < length) {  // a surrogate pair
      const uint32_t low = r.u16(at + i + 2);
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    append_utf8(out, c);
  }
  return out;
}

}  // namespace

std::optional<FileRange> name_table_range(std::span<const unsigned char> head) {
  const Reader r{head};
  const uint32_t tables = r.u16(4);
  for (uint32_t t = 0; t < tables; ++t) {
    const size_t record = 12 + 16 * size_t{t};
    if (!r.has(record, 16)) break;
    // The range is returned as the directory states it, not compared with the file's size.
    if (r.u32(record) == 0x6E616D65) return FileRange{r.u32(record + 8), r.u32(record + 12)};  // 'name'
  }
  return std::nullopt;
}

std::vector<std::string> family_names(std::span<const unsigned char> name_table) {
  const Reader r{name_table};
  std::vector<std::string> names;
  const size_t count = r.u16(2);
  const size_t strings = r.u16(4);
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = 6 + 12 * i;
    if (!r.has(entry, 12)) break;
    const uint32_t id = r.u16(entry + 6);
    // Text offsets count from the string area, whose own start counts from the table's.
    const size_t length = r.u16(entry + 8), at = strings + r.u16(entry + 10);
    if ((id != 1 && id != 16) || !r.has(at, length)) continue;
    std::string name = decode(r, at, length, r.u16(entry), r.u16(entry + 2));
    // Several records often repeat one name, so each is kept once, in the order first met.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

}  // namespace os
