// The views of the screens a front end shows, kept drawn: each through its
// own ScreenPainter, redrawn where its screen changed and put on the port.
// With one view it follows the screen on view; with a view per screen it
// opens one for each screen that comes on view and closes those of the
// screens that leave it. play::LiveView keeps one for the live game; the
// desktop's replay viewer one for the game it plays back.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/runtime.h"
#include "play/port.h"
#include "play/screen_painter.h"
#include "render/text.h"

namespace play {

class ScreenViews {
 public:
  // All three must outlive the views.
  ScreenViews(forms::Runtime& rt, ScreenPort& port, render::TextRasterizer& text);
  ScreenViews(const ScreenViews&) = delete;
  ScreenViews& operator=(const ScreenViews&) = delete;

  // The scale the views show the screens at; another one shows them again
  // at its size.
  int scale() const { return scale_; }
  void set_scale(int scale);

  // A view per screen: opens a view for each screen that came on view and
  // closes those of the screens that left it. What a closed screen showed
  // is not drawn again soon: its text goes. One view follows the screen on
  // view when it is drawn.
  void sync();

  // Draws the views whose screen changed since they were last drawn, or
  // that the port asks to have drawn again; while `suspended`, dimmed under
  // the paused mark; with what the port writes over them.
  void paint(bool suspended);

  // The screen on view drawn whole into `frame` at the views' scale, as
  // the game draws it: never dimmed, nothing written over it (a picture of
  // the screen for the player to keep). False while none is on view.
  bool draw_on_view(render::Frame& frame) const;

 private:
  struct Shown {
    forms::Screen* screen;
    ScreenPainter painter;
    bool fresh = true;  // not drawn since its view was shown
  };
  void paint(Shown& shown, bool suspended);

  forms::Runtime& rt_;
  ScreenPort& port_;
  render::TextRasterizer& text_;
  int scale_ = 1;
  std::vector<Shown> shown_;  // in the order they came on view: the newest last
};

}  // namespace play
