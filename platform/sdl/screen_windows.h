// The windows of the screens on view: one per visible screen, opened and
// closed as the game shows and unloads screens. The live loop calls sync()
// after every event it delivers and paint() once the queue is drained.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/forms/runtime.h"
#include "core/render/damage.h"
#include "core/render/frame.h"
#include "core/render/text.h"
#include "platform/sdl/window.h"

namespace live {

class ScreenWindows {
 public:
  // `program_icon` goes on every window whose screen has no icon of its own.
  ScreenWindows(forms::Runtime& rt, int scale, render::TextRasterizer& text,
                const forms::Picture* program_icon);

  // Opens a window for each screen that came on view and closes those of
  // screens that left it; a newly opened window takes the keyboard focus.
  void sync();
  // Draws the windows whose screen may have changed since they were last
  // drawn, or that the window system asked to have drawn again.
  void paint();

  // The screen shown in the window with that id; nullptr when none is.
  forms::Screen* screen_of(uint32_t window_id) const;
  Window* window_of(uint32_t window_id) const;

 private:
  struct Entry {
    forms::Screen* screen;
    std::unique_ptr<Window> window;
    uint64_t painted_generation;
    // What the window shows, kept so that a step redraws only what changed.
    render::Frame frame;
    render::DamageTracker damage;
  };

  forms::Runtime& rt_;
  int scale_;
  render::TextRasterizer& text_;
  const forms::Picture* program_icon_;
  std::vector<Entry> entries_;
};

}  // namespace live
