// What a front end provides the play layer. play::ScreenPort is where the
// screens are shown: one view that shows the screen on view (a canvas), or a
// view of each visible screen (a window per screen); play::ScreenViews keeps
// them drawn. play::Port adds the rest a live game needs: a way to be woken,
// word of the game's end, where the player's files go and a way to tell the
// player something; play::LiveView drives it. play/FRONTENDS.md says what
// else a front end does, and frontends/starter/ is one to start from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/screen.h"
#include "play/file_kind.h"
#include "play/screen_painter.h"
#include "render/frame.h"

namespace play {

// How a view takes a screen's frame at a paint.
struct Canvas {
  int scale = 1;        // the scale the frame is drawn at (full screen: the largest that fits)
  bool lost = false;    // the view no longer shows what was put on it: all of it goes again
  bool redraw = false;  // the frame's pixels are new to it (memory lent to it): all are drawn again
};

// What a front end writes over every frame (its messages), and how.
struct Over {
  std::string_view words;
  ScreenPainter::DrawOver draw = nullptr;
};

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;

  // True for a view of each visible screen; false for one view that shows
  // the screen on view, framed anew whenever another is.
  virtual bool view_per_screen() const { return false; }

  // `screen` came on view: show its caption (its design's) in the title bar
  // and a view `width` x `height` pixels; the screen stays the port's to
  // hand input to until it is hidden or another takes its place. With one view it takes the place
  // of the screen shown before; with a view per screen it opens beside the
  // others, and hide_screen() says when it goes.
  virtual void show_screen(forms::Screen& screen, int width, int height) = 0;
  // A view per screen: `screen` left view, and its view goes.
  virtual void hide_screen(const forms::Screen& /*screen*/) {}
  // A view per screen: the scale changed, and `screen`'s view is now
  // `width` x `height` pixels.
  virtual void resize_screen(const forms::Screen& /*screen*/, int /*width*/, int /*height*/) {}
  // A view per screen: views came or went in one step, the new ones shown
  // before the old ones were hidden (the program is never without one);
  // `hidden` says some went.
  virtual void screens_changed(bool /*hidden*/) {}

  // True when `screen`'s view must be drawn again though the screen did not
  // change (the window system lost its pixels, it went full screen).
  virtual bool needs_paint(const forms::Screen& /*screen*/) const { return false; }
  // Just before `screen` is drawn at the views' `scale`: how its view takes
  // the frame. A view may lend `frame` memory of its own here
  // (render::Frame::borrow), which is then to be drawn anew.
  virtual Canvas canvas_for(const forms::Screen& /*screen*/, render::Frame& /*frame*/, int scale) {
    return {.scale = scale};
  }
  // Puts `parts` of `frame`, which is the view's size, on `screen`'s view;
  // `whole` when they are all of it (a view larger than the frame is black
  // around it). What lies outside them is on view already.
  virtual void present(const forms::Screen& screen, const render::Frame& frame,
                       std::span<const render::Rect> parts, bool whole) = 0;
  // What the front end writes over every frame now; nothing by default.
  virtual Over over() const { return {}; }
};

class Port : public ScreenPort {
 public:
  // Call LiveView::wake() in `ms` milliseconds (0: as soon as the events
  // already waiting are handled), in place of any wake-up asked for before;
  // nullopt: no wake-up at all. Input wakes the view by itself.
  virtual void wake_in(std::optional<uint64_t> ms) = 0;

  // The game has ended (its own End, or the last screen closed): say so and
  // hand no more input on.
  virtual void ended() = 0;

  // Where this front end keeps the player's file `name` of `kind`: a path
  // on a desktop, a name in the browser's storage on the page. Empty when it
  // keeps no file of that kind, with `why` saying so ("neither
  // XDG_CONFIG_HOME nor HOME is set").
  virtual std::string where_file_goes(FileKind kind, std::string_view name, std::string& why) = 0;

  // Tells the player something they should know, without holding the game
  // up: a file that cannot be written, a recording that stopped. It stays
  // in sight for a while, over or beside the view.
  virtual void show_message(std::string_view message) = 0;
};

}  // namespace play
