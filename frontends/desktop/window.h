// One fixed-size, centred top-level window that shows finished frames, in a
// window or full screen. Used for every screen's window and the help window.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "forms/picture.h"
#include "render/frame.h"

namespace desktop {

class Window {
 public:
  // Opens, shows and raises the window, `width` x `height` or full screen;
  // `icon` may be nullptr; with an `owner` the window stays above it
  // (set_owner). Throws std::runtime_error with SDL's reason when no window
  // can be made.
  Window(const std::string& caption_utf8, int width, int height, const forms::Picture* icon,
         bool fullscreen = false, const Window* owner = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  uint32_t id() const { return id_; }
  // The size it has in a window (not full screen).
  int width() const { return width_; }
  int height() const { return height_; }
  // The size it has now, full screen or not.
  int shown_width() const;
  int shown_height() const;
  // Full screen on the desktop's own mode, or back to the window's size.
  void set_fullscreen(bool on);
  bool fullscreen() const;
  bool minimised() const;
  // True while the player holds any key down (x11_window.h).
  bool any_key_down() const;
  // A new size in a window, centred again on the display.
  void resize(int width, int height);
  // When the window manager put the window in or out of full screen by
  // itself (its own keys, a full-screen request), the window goes along the
  // way SDL's own full screen goes. True when it did. Asks the window system:
  // call it when the window was moved, sized or shown, as such a change is.
  bool follow_window_manager();
  // Moves the window beside `other` (to its right, or its left when the
  // display ends first), level with its top; in a window only. On a display
  // with room for both but not on either side, the two go side by side in
  // its middle: `other` moves along.
  void place_beside(const Window& other);
  // The widest window, frame included, that fits beside this one on its
  // display, this one moved along if need be: what is left of the display's
  // width.
  int room_beside() const;
  // After the window system said the window changed size: a window that is
  // not full screen asks for its own size back (and out of maximised) when a
  // window manager gave it another. Tiling managers may refuse; the frame is
  // then drawn centred at the scale that fits.
  void hold_size();
  // Marks the window as belonging to `owner` (WM_TRANSIENT_FOR on X11):
  // window managers keep it above that window and give it no task-bar entry
  // of its own.
  void set_owner(const Window& owner);
  // Brings the window to the front with the keyboard focus.
  void raise();
  // The title the window system shows for it.
  void set_caption(const std::string& caption_utf8);
  // Lets `frame`, `width` x `height` pixels, draw straight into the window's
  // surface with its top-left corner at (x, y), where the surface has the
  // frame's own pixel layout and room for all of it; elsewhere the frame has
  // pixels of its own, which present() copies. True when the frame's pixels
  // are new to it: all of it must be drawn again.
  bool lend_surface(render::Frame& frame, int width, int height, int x, int y);
  // Shows the frame in the window's surface with its top-left corner at
  // (x, y), black all round it.
  void present(const render::Frame& frame, int x = 0, int y = 0);
  // Shows only these regions of the frame, and tells the window system only
  // about them. A frame that draws into the surface is there already;
  // another one is copied.
  void present(const render::Frame& frame, std::span<const render::Rect> regions, int x = 0, int y = 0);

  // Set when the window system lost what was shown (exposed, restored, ...).
  bool needs_repaint = true;

 private:
  SDL_Window* window_ = nullptr;
  uint32_t id_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool wm_fullscreen_ = false;  // the window manager's state as it last said
};

// True for window events after which the contents must be drawn again.
bool asks_for_repaint(const SDL_WindowEvent& e);
// True for window events that come with a change of full screen, whoever
// made it: the window was sized, moved or shown again.
bool may_change_mode(const SDL_WindowEvent& e);
// True for window events by which the window system changed the window's
// size or state (a window manager's resize or maximise): hold_size() then.
bool changes_size(const SDL_WindowEvent& e);

}  // namespace desktop
