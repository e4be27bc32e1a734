// A catalogue picture as an SDL surface, for window icons.
#pragma once

#include <SDL.h>

#include <memory>

#include "forms/picture.h"

namespace desktop {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// 32-bit ARGB with the picture's transparent pixels fully transparent;
// nullptr if SDL cannot make the surface.
SurfacePtr icon_surface(const forms::Picture& picture);

}  // namespace desktop
