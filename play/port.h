// What a front end with one view of the game (a canvas, a single window)
// provides the play layer: where the screen on view is shown, a way to be
// woken, and word of the game's end. play::LiveView drives it; play/FRONTENDS.md
// says what else a front end does, and frontends/starter/ is one to start from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "render/frame.h"

namespace play {

class Port {
 public:
  virtual ~Port() = default;

  // Another screen is on view: show `caption` in the title bar and make the
  // view `width` x `height` pixels; `name` is the screen's design name
  // (Form4, …). Its picture comes by present().
  virtual void show_screen(std::string_view name, std::string_view caption, int width, int height) = 0;

  // Puts `parts` of `frame`, which is the view's size, on view. What lies
  // outside them is on view already.
  virtual void present(const render::Frame& frame, std::span<const render::Rect> parts) = 0;

  // Call LiveView::wake() in `ms` milliseconds (0: as soon as the events
  // already waiting are handled), in place of any wake-up asked for before;
  // nullopt: no wake-up at all. Input wakes the view by itself.
  virtual void wake_in(std::optional<uint64_t> ms) = 0;

  // The game has ended (its own End, or the last screen closed): say so and
  // hand no more input on.
  virtual void ended() = 0;
};

}  // namespace play
