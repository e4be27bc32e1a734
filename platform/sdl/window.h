// One fixed-size, centred top-level window that shows finished frames.
// Used for every screen's window and for the help window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/forms/picture.h"
#include "core/render/frame.h"

namespace live {

class Window {
 public:
  // Opens, shows and raises the window; `icon` may be nullptr. Throws
  // std::runtime_error with SDL's reason when no window can be made.
  Window(const std::string& caption_utf8, int width, int height, const forms::Picture* icon);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  uint32_t id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Brings the window to the front with the keyboard focus.
  void raise();
  // Copies the frame into the window's surface and shows it. The frame is
  // already at window size, since S is an integer.
  void present(const render::Frame& frame);
  // Copies only these regions of the frame to the window, and tells the
  // window system only about them.
  void present(const render::Frame& frame, const std::vector<render::Rect>& regions);

  // Set when the window system lost what was shown (exposed, restored, ...).
  bool needs_repaint = true;

 private:
  SDL_Window* window_ = nullptr;
  uint32_t id_ = 0;
  int width_ = 0;
  int height_ = 0;
};

// True for window events after which the contents must be drawn again.
bool asks_for_repaint(const SDL_WindowEvent& e);

}  // namespace live
