/*
 * Converts a palette-indexed picture, pixel by pixel, into a new SDL surface the caller owns.
 */
#include "frontends/desktop/icon.h"

#include "render/frame.h"

namespace desktop {

SurfacePtr icon_surface(const forms::Picture& picture) {
  SurfacePtr s(
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s || SDL_LockSurface(s.get()) != 0) return nullptr;  // the window keeps the desktop's icon
  for (int y = 0; y < picture.height; ++y) {
    // The pitch counts bytes and may exceed width * 4, so the offset is added before the cast.
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t index = picture.at(x, y);
      // Index 15 is the last colour looked up; 16 and above become alpha 0.
      row[x] = index < 16 ? render::to_pixel(forms::kPalette[index]) : 0x00000000u;
    }
  }
  SDL_UnlockSurface(s.get());
  return s;
}

}  // namespace desktop
