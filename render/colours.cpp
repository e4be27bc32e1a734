#include "render/colours.h"

#include "render/frame.h"

namespace render {

uint32_t colour_pixel(int32_t colour) {
  if ((static_cast<uint32_t>(colour) & 0x80000000u) == 0) return to_pixel(colour & 0xFFFFFF);
  // The classic scheme by system colour index, as R + 256 G + 65536 B.
  static const int32_t kSystem[] = {
      0xC8D0D4,  // 0 scroll bar
      0x808000,  // 1 desktop (teal)
      0x800000,  // 2 active caption (navy)
      0x808080,  // 3 inactive caption
      0xC0C0C0,  // 4 menu
      0xFFFFFF,  // 5 window
      0x000000,  // 6 window frame
      0x000000,  // 7 menu text
      0x000000,  // 8 window text
      0xFFFFFF,  // 9 caption text
      0xC0C0C0,  // 10 active border
      0xC0C0C0,  // 11 inactive border
      0x808080,  // 12 application workspace
      0x800000,  // 13 highlight (navy)
      0xFFFFFF,  // 14 highlight text
      0xC0C0C0,  // 15 button face
      0x808080,  // 16 button shadow
      0x808080,  // 17 grey text
      0x000000,  // 18 button text
      0xC0C0C0,  // 19 inactive caption text
      0xFFFFFF,  // 20 button highlight
      0x000000,  // 21 3D dark shadow
      0xDFDFDF,  // 22 3D light
      0x000000,  // 23 tooltip text
      0xE1FFFF,  // 24 tooltip background
  };
  const uint32_t index = static_cast<uint32_t>(colour) & 0xFFu;
  if (index >= sizeof kSystem / sizeof kSystem[0]) return to_pixel(0xC0C0C0);
  return to_pixel(kSystem[index]);
}

}  // namespace render
