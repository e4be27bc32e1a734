#include "frontends/desktop/window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "frontends/desktop/icon.h"
#include "frontends/desktop/x11_window.h"
#include "render/canvas.h"

namespace desktop {

void Window::set_caption(const std::string& caption_utf8) {
  SDL_SetWindowTitle(window_, caption_utf8.c_str());
  retitle(window_, caption_utf8);
}

Window::Window(const std::string& caption_utf8, int width, int height, const forms::Picture* icon,
               bool fullscreen, const Window* owner)
    : width_(width), height_(height) {
  // Fixed size and no maximise button: the screens are designed at one size.
  // Made hidden so that everything the window manager reads is in place
  // before it first sees the window.
  window_ = SDL_CreateWindow(caption_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_HIDDEN | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowResizable(window_, SDL_FALSE);
  mark_as_dialog(window_);
  if (owner) set_owner(*owner);
  id_ = SDL_GetWindowID(window_);
  if (icon)
    if (SurfacePtr s = icon_surface(*icon)) SDL_SetWindowIcon(window_, s.get());
  show_window(window_);
  raise();
}

int Window::shown_width() const {
  int w = 0;
  SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}

int Window::shown_height() const {
  int h = 0;
  SDL_GetWindowSize(window_, nullptr, &h);
  return h;
}

bool Window::minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

bool Window::any_key_down() const { return desktop::any_key_down(window_); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::set_fullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) {
    leave_wm_fullscreen(window_);
    resize(width_, height_);
  }
  needs_repaint = true;
}

bool Window::follow_window_manager() {
  const std::optional<bool> held = wm_fullscreen(window_);
  if (!held || *held == wm_fullscreen_) return false;
  // Only a change the window manager made: our own requests come back as
  // changes too, but then agree with what SDL already holds.
  wm_fullscreen_ = *held;
  if (*held == fullscreen()) return false;
  set_fullscreen(*held);
  return true;
}

void Window::resize(int width, int height) {
  width_ = width;
  height_ = height;
  if (fullscreen()) return;  // taken up on leaving full screen
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  needs_repaint = true;
}

namespace {
// What the window's display leaves to windows (less the desktop's panels).
SDL_Rect usable_bounds(SDL_Window* window) {
  SDL_Rect usable{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0)
    SDL_GetDisplayBounds(0, &usable);
  return usable;
}
}  // namespace

void Window::place_beside(const Window& other) {
  if (fullscreen() || other.fullscreen()) return;
  int x = 0, y = 0, top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowPosition(other.window_, &x, &y);
  SDL_GetWindowBordersSize(other.window_, &top, &left, &bottom, &right);  // 0s when unknown
  const SDL_Rect usable = usable_bounds(other.window_);
  // To its right, or to its left where the display ends first; on a
  // display too narrow for both, on the roomier side as far out as it goes.
  const int gap = left + right + 8;
  const int room_right = usable.x + usable.w - (x + other.width_ + right);
  const int room_left = x - left - usable.x;
  int to_x = x + other.width_ + gap;
  if (to_x + width_ + right > usable.x + usable.w) {
    const int both = left + other.width_ + gap + width_ + right;
    if (room_left < width_ + gap && both <= usable.w) {
      // Room for the two only together: in the middle, side by side.
      const int from = usable.x + (usable.w - both) / 2 + left;
      SDL_SetWindowPosition(other.window_, from, y);
      to_x = from + other.width_ + gap;
    } else {
      to_x = room_left >= width_ + gap || room_left > room_right ? std::max(usable.x + left, x - gap - width_)
                                                                 : usable.x + usable.w - right - width_;
    }
  }
  const int to_y =
      std::clamp(y, usable.y + top, std::max(usable.y + top, usable.y + usable.h - height_ - bottom));
  SDL_SetWindowPosition(window_, to_x, to_y);
}

int Window::room_beside() const {
  int left = 0, right = 0;
  SDL_GetWindowBordersSize(window_, nullptr, &left, nullptr, &right);
  return usable_bounds(window_).w - (left + width_ + right) - 8 - left - right;
}

void Window::hold_size() {
  if (fullscreen() || wm_fullscreen(window_).value_or(false)) return;
  // A maximised window comes back to its own size only once out of that state.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0) SDL_RestoreWindow(window_);
  if (shown_width() != width_ || shown_height() != height_) SDL_SetWindowSize(window_, width_, height_);
}

void Window::set_owner(const Window& owner) { SDL_SetWindowModalFor(window_, owner.window_); }

Window::~Window() { SDL_DestroyWindow(window_); }

void Window::raise() { SDL_RaiseWindow(window_); }

void Window::present(const render::Frame& frame, int x, int y) {
  const render::Rect whole{0, 0, frame.width, frame.height};
  present(frame, std::span(&whole, 1), x, y);
}

namespace {
// Where the pixel at (x, y) of a surface with the frame's own layout lies;
// nullptr for a surface of another layout, or one that must be locked.
uint32_t* frame_pixel(SDL_Surface* surface, int x, int y) {
  const uint32_t format = surface->format->format;
  if (SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0 ||
      (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888))
    return nullptr;
  return static_cast<uint32_t*>(surface->pixels) + static_cast<size_t>(y) * (surface->pitch / 4) + x;
}
}  // namespace

bool Window::lend_surface(render::Frame& frame, int width, int height, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  uint32_t* at = surface && x >= 0 && y >= 0 && x + width <= surface->w && y + height <= surface->h
                     ? frame_pixel(surface, x, y)
                     : nullptr;
  if (at) {
    const int stride = surface->pitch / 4;
    if (frame.borrowed() == at && frame.width == width && frame.height == height && frame.stride() == stride)
      return false;
    frame.borrow(at, width, height, stride);
    return true;
  }
  if (!frame.borrowed() && frame.width == width && frame.height == height) return false;
  frame.resize(width, height);
  return true;
}

void Window::present(const render::Frame& frame, std::span<const render::Rect> regions, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // The part of the frame that lands inside the surface, in frame pixels;
  // around a frame smaller than the window (full screen) lies black.
  const render::Rect fits = render::Rect{0, 0, frame.width, frame.height}.intersect(
      render::Rect{-x, -y, surface->w - x, surface->h - y});
  const bool whole = regions.size() == 1 && regions[0] == render::Rect{0, 0, frame.width, frame.height};
  const bool covers = x <= 0 && y <= 0 && frame.width + x >= surface->w && frame.height + y >= surface->h;
  if (whole && !covers) {
    // Black only around the frame: what it covers is copied over next.
    std::vector<render::Rect> around;
    render::subtract(render::Rect{0, 0, surface->w, surface->h},
                     render::Rect{x, y, x + frame.width, y + frame.height}, around);
    for (const render::Rect& r : around) {
      const SDL_Rect black{r.x0, r.y0, r.width(), r.height()};
      SDL_FillRect(surface, &black, SDL_MapRGB(surface->format, 0, 0, 0));
    }
  }
  std::vector<SDL_Rect> updated;
  // Drawn straight into the surface: nothing to copy.
  const bool in_place = frame.borrowed() && frame.borrowed() == frame_pixel(surface, x, y);
  // A frame that does not reach the window leaves needs_repaint set, so the
  // next wake paints it again.
  if (!in_place && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  bool copied = true;
  for (const render::Rect& region : regions) {
    const render::Rect r = region.intersect(fits);
    if (r.empty()) continue;
    const int to_x = r.x0 + x, to_y = r.y0 + y;
    if (uint32_t* to = in_place ? nullptr : frame_pixel(surface, to_x, to_y)) {
      // The usual X11 surface has the frame's own layout: rows copy as they are.
      for (int row = 0; row < r.height(); ++row)
        std::memcpy(to + static_cast<size_t>(row) * (surface->pitch / 4), frame.row(r.y0 + row) + r.x0,
                    static_cast<size_t>(r.width()) * sizeof(uint32_t));
    } else if (!in_place) {
      copied &= 0 == SDL_ConvertPixels(
                         r.width(), r.height(), SDL_PIXELFORMAT_ARGB8888, frame.row(r.y0) + r.x0,
                         frame.stride() * static_cast<int>(sizeof(uint32_t)), surface->format->format,
                         static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(to_y) * surface->pitch +
                             to_x * surface->format->BytesPerPixel,
                         surface->pitch);
    }
    updated.push_back(SDL_Rect{to_x, to_y, r.width(), r.height()});
  }
  if (!in_place && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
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

bool may_change_mode(const SDL_WindowEvent& e) {
  return asks_for_repaint(e) || e.event == SDL_WINDOWEVENT_MOVED;
}

bool changes_size(const SDL_WindowEvent& e) {
  return e.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.event == SDL_WINDOWEVENT_MAXIMIZED;
}

}  // namespace desktop
