/*
 * Turns one XPM, held as an array of strings, into a Picture of palette indices. parse_xpm checks
 * the header, the line count and the size first, then fills a table from colour character to
 * palette index, and last looks up each pixel in that table. The first check that fails ends the
 * parse with a message that starts with the picture's name.
 */
#include "game/assets/xpm.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace assets {

namespace {

// Palette index of "#RRGGBB", or -1 when it is not a palette colour.
int palette_index(const char* hex) {
  unsigned r = 0, g = 0, b = 0;
  if (std::strlen(hex) != 7 || std::sscanf(hex, "#%2x%2x%2x", &r, &g, &b) != 3) return -1;
  // Red goes in the lowest byte and blue in the third, so "#0000FF" becomes 255 * 65536 = 16711680
  // before it is compared.
  const int32_t colour = static_cast<int32_t>(r + 256 * g + 65536 * b);
  for (int i = 0; i < 16; ++i)
    if (forms::kPalette[i] == colour) return i;
  return -1;
}

// XPM's "None" (no colour: transparent), in any case.
bool is_none(std::string_view value) {
  return value.size() == 4 && std::equal(value.begin(), value.end(), "none", [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
         });
}

forms::PictureKind kind_of(int w, int h, bool& ok) {
  ok = true;
  if (w == 48 && h == 48) return forms::PictureKind::icon;
  if (w == 79 && h == 158) return forms::PictureKind::door;
  if (w == 310 && h == 250) return forms::PictureKind::backdrop;
  ok = false;
  return forms::PictureKind::icon;
}

}  // namespace

bool parse_xpm(std::string_view name, std::span<const char* const> lines, forms::Picture& out,
               std::string& error) {
  auto fail = [&](const std::string& why) {
    error = std::string(name) + ": " + why;
    return false;
  };
  if (lines.empty()) return fail("empty");
  int w = 0, h = 0, ncolours = 0, cpp = 0;
  if (std::sscanf(lines[0], "%d %d %d %d", &w, &h, &ncolours, &cpp) != 4 || cpp != 1 || w <= 0 || h <= 0 ||
      ncolours <= 0)
    return fail("bad header");
  // The indexing below relies on this count: a 48 by 48 icon with 3 colours needs 1 + 3 + 48 = 52
  // strings.
  if (lines.size() != static_cast<size_t>(1 + ncolours + h)) return fail("wrong number of lines");
  bool known = false;
  const auto kind = kind_of(w, h, known);
  if (!known) return fail("size " + std::to_string(w) + "x" + std::to_string(h) + " is no picture kind");

  std::array<int, 256> map;
  // -2 marks a character that no colour line declares; one declared twice keeps the later colour.
  map.fill(-2);
  for (int i = 0; i < ncolours; ++i) {
    const char* line = lines[1 + i];
    char key = line[0];
    char value[32] = {};
    if (key == '\0' || std::sscanf(line + 1, " c %31s", value) != 1) return fail("bad colour line");
    const int index = is_none(value) ? forms::kTransparent : palette_index(value);
    // None gets past this test only while kTransparent is not negative.
    if (index < 0) return fail(std::string("colour ") + value + " is not in the 16-colour palette");
    map[static_cast<unsigned char>(key)] = index;
  }
  // From here on out is overwritten, so a bad row leaves it partly filled when false is returned.
  out.name = std::string(name);
  out.kind = kind;
  out.width = w;
  out.height = h;
  out.pixels.assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const char* row = lines[1 + ncolours + y];
    if (std::strlen(row) != static_cast<size_t>(w))
      return fail("row " + std::to_string(y) + " has the wrong width");
    for (int x = 0; x < w; ++x) {
      const int index = map[static_cast<unsigned char>(row[x])];
      if (index == -2) return fail("row " + std::to_string(y) + " uses an undeclared colour");
      out.pixels[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(index);
    }
  }
  return true;
}

}  // namespace assets
