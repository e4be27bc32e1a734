/*
 * Opens an SDL window and copies finished frames into its surface, whole or region by region. Both
 * present() overloads share one path, which clips to what frame and surface have in common, copies
 * or converts the pixels, then has SDL show them. needs_repaint starts true and takes its value
 * from the outcome of that copying and showing.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/sdl/icon.h"

namespace live {

Window::Window(const std::string& caption_utf8, int width, int height, const forms::Picture* icon)
    : width_(width), height_(height) {
  // Fixed size and no maximise button: the screens are designed at one size.
  window_ = SDL_CreateWindow(caption_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_SHOWN);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowResizable(window_, SDL_FALSE);
  id_ = SDL_GetWindowID(window_);
  // SDL keeps its own copy of the icon, so the surface may be released right after the call.
  if (icon)
    if (SurfacePtr s = icon_surface(*icon)) SDL_SetWindowIcon(window_, s.get());
  raise();
}

Window::~Window() { SDL_DestroyWindow(window_); }

void Window::raise() { SDL_RaiseWindow(window_); }

void Window::present(const render::Frame& frame) {
  present(frame, {render::Rect{0, 0, frame.width, frame.height}});
}

void Window::present(const render::Frame& frame, const std::vector<render::Rect>& regions) {
  // Asked for on each call, since a resize invalidates the earlier surface. SDL owns it, so it is
  // not freed here.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // Normally the sizes agree; a window manager that forced another size gets
  // the frame's top-left part, or black around it.
  const render::Rect fits{0, 0, std::min(frame.width, surface->w), std::min(frame.height, surface->h)};
  // Only a single region covering the full frame counts as whole. Blackening the margins fills the
  // entire surface, which would wipe the pixels a partial update leaves out.
  const bool whole = regions.size() == 1 && regions[0] == render::Rect{0, 0, frame.width, frame.height};
  if (whole && (fits.x1 < surface->w || fits.y1 < surface->h))
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  std::vector<SDL_Rect> updated;
  // A frame that does not reach the window leaves needs_repaint set, so the
  // next wake paints it again.
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  bool copied = true;
  const uint32_t format = surface->format->format;
  for (const render::Rect& region : regions) {
    // Clipping keeps both the reads and the writes in bounds: columns 600 to 700 of a 640-wide
    // frame become 600 to 640.
    const render::Rect r = region.intersect(fits);
    if (r.empty()) continue;
    // The frame steps by pixels, the surface by its pitch in bytes, which may exceed width * 4.
    const uint32_t* from = frame.pixels.data() + static_cast<size_t>(r.y0) * frame.width + r.x0;
    uint8_t* to =
        static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(r.y0) * surface->pitch + r.x0 * 4;
    // Despite its name, SDL's RGB888 takes four bytes a pixel, the top one unused.
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
      // The usual X11 surface has the frame's own layout: rows copy as they are.
      for (int y = 0; y < r.height(); ++y)
        std::memcpy(to + static_cast<size_t>(y) * surface->pitch, from + static_cast<size_t>(y) * frame.width,
                    static_cast<size_t>(r.width()) * 4);
    } else {
      // A failed region stays recorded in `copied` while the remaining regions are still tried.
      copied &= 0 == SDL_ConvertPixels(r.width(), r.height(), SDL_PIXELFORMAT_ARGB8888, from,
                                       frame.width * static_cast<int>(sizeof(uint32_t)), format,
                                       static_cast<uint8_t*>(surface->pixels) +
                                           static_cast<size_t>(r.y0) * surface->pitch +
                                           r.x0 * surface->format->BytesPerPixel,
                                       surface->pitch);
    }
    updated.push_back(SDL_Rect{r.x0, r.y0, r.width(), r.height()});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // When clipping left no region, nothing is sent and the call counts as a success.
  if (whole)
    copied &= SDL_UpdateWindowSurface(window_) == 0;
  else if (!updated.empty())
    copied &= SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size())) == 0;
  needs_repaint = !copied;
}

bool asks_for_repaint(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      return true;
    default:
      return false;
  }
}

}  // namespace live
