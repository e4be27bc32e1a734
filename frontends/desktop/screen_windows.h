// The windows of the screens on view: one per visible screen, opened and
// closed as the game shows and unloads screens, in a window at scale S or
// full screen (the frame then at the largest integer scale that fits,
// centred on black). The live loop calls sync() after every event it
// delivers and paint() once the queue is drained.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/runtime.h"
#include "frontends/desktop/scale.h"
#include "frontends/desktop/window.h"
#include "play/screen_painter.h"
#include "render/text.h"

namespace desktop {

// The largest client area of any screen, in pixels at scale 1: every window
// must fit at the chosen scale.
Size largest_client(const forms::Runtime& rt);

class ScreenWindows {
 public:
  // `program_icon` goes on every window whose screen has no icon of its own.
  ScreenWindows(forms::Runtime& rt, int scale, bool fullscreen, render::TextRasterizer& text,
                const forms::Picture* program_icon);

  // Opens a window for each screen that came on view and closes those of
  // screens that left it; a newly opened window takes the keyboard focus and
  // opens in the mode the last one was in.
  void sync();
  // Draws the windows whose screen may have changed since they were last
  // drawn, or that the window system asked to have drawn again; while
  // `suspended`, dimmed under the paused mark; with a `notice`, that
  // message across their top (notice.h).
  void paint(bool suspended, std::string_view notice = {});

  // Full screen on or off for every window, and for those still to come.
  void set_fullscreen(bool on);
  // True when the window on view is full screen (by us or by its window manager).
  bool fullscreen() const;
  // Window::follow_window_manager for the window with that id; true when it
  // changed mode, which then holds for the windows to come.
  bool follow_window_manager(uint32_t window_id);
  // True when the window on view is minimised.
  bool minimised() const;
  // True while the player holds any key down (false with no window open).
  bool any_key_down() const;
  // The scale of the windows when not full screen.
  int scale() const { return scale_; }
  void set_scale(int scale);
  // The screen shown in the window with that id; nullptr when none is.
  forms::Screen* screen_of(uint32_t window_id) const;
  Window* window_of(uint32_t window_id) const;
  // The window on view (the newest); nullptr while none is open.
  const Window* window_on_view() const;
  // Where the window's frame is drawn: what a pointer position maps back by.
  Placement placement_of(uint32_t window_id) const;

 private:
  struct Entry {
    forms::Screen* screen;
    std::unique_ptr<Window> window;
    // What the window shows, kept so that a step redraws only what changed.
    play::ScreenPainter painter;
    Placement placement;
  };
  Placement place(const Entry& e) const;

  forms::Runtime& rt_;
  int scale_;
  bool fullscreen_;
  render::TextRasterizer& text_;
  const forms::Picture* program_icon_;
  std::vector<Entry> entries_;
};

}  // namespace desktop
