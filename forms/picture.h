// A picture as the screens hold it: palette-indexed pixels from the catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forms {

enum class PictureKind { icon, door, backdrop };

// Palette index of a transparent icon pixel.
inline constexpr uint8_t kTransparent = 0xFF;

struct Picture {
  std::string name;  // catalogue name, e.g. "man_strike"
  PictureKind kind = PictureKind::icon;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row-major palette indexes 0..15, or kTransparent

  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The standard 16-colour palette, as R + 256 G + 65536 B.
inline constexpr int32_t kPalette[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

}  // namespace forms
