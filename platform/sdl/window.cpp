#include "platform/sdl/window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/sdl/icon.h"

namespace live {

Window::Window(const std::string& caption_utf8, int width, int height, const forms::Picture* icon)
    : width_(width), height_(height) {
  // Fixed size and no maximise button: the screens are designed at one size.
  window_ = SDL_CreateWindow(caption_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_SHOWN);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowResizable(window_, SDL_FALSE);
  id_ = SDL_GetWindowID(window_);
  if (icon)
    if (SurfacePtr s = icon_surface(*icon)) SDL_SetWindowIcon(window_, s.get());
  raise();
}

Window::~Window() { SDL_DestroyWindow(window_); }

void Window::raise() { SDL_RaiseWindow(window_); }

void Window::present(const render::Frame& frame) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // Normally the sizes agree; a window manager that forced another size gets
  // the frame's top-left part, or black around it.
  const int w = std::min(frame.width, surface->w);
  const int h = std::min(frame.height, surface->h);
  if (w < surface->w || h < surface->h) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (w > 0 && h > 0) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int frame_pitch = frame.width * static_cast<int>(sizeof(uint32_t));
    const uint32_t format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
      // The usual X11 surface has the frame's own layout: rows copy as they are.
      for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    frame.pixels.data() + static_cast<size_t>(y) * frame.width, static_cast<size_t>(w) * 4);
    } else {
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(), frame_pitch, format, surface->pixels,
                        surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }
  SDL_UpdateWindowSurface(window_);
  needs_repaint = false;
}

bool asks_for_repaint(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: return true;
    default: return false;
  }
}

}  // namespace live
