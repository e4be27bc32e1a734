// What a live front end shows of one screen: its frame, drawn at a scale and
// redrawn only where the screen changed, dimmed under the suspended mark
// while the game stands still. Every live front end paints through one per
// screen it shows (the desktop's windows, the page's canvas) and puts on view
// the rectangles paint() answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/screen.h"
#include "render/damage.h"
#include "render/frame.h"
#include "render/text.h"

namespace play {

class ScreenPainter {
 public:
  // True when a paint would draw anything: the runtime's generation moved
  // on since the last paint, the game was suspended or resumed, or what the
  // front end writes over the frame changed.
  bool changed(uint64_t generation, bool suspended, std::string_view over = {}) const {
    return painted_generation_ != generation || shown_suspended_ != suspended || shown_over_ != over;
  }

  // Writes a front end's own words over the frame at its scale (the
  // desktop's notices).
  using DrawOver = void (*)(render::Frame& frame, render::TextRasterizer& text, int scale,
                            std::string_view words);

  // What to put on view after a paint: all of the frame, or these parts.
  struct Shown {
    bool whole = false;
    std::vector<render::Rect> parts;
  };

  // Brings frame() up to date with `screen` at `scale`. `lost` says the
  // shown pixels are gone (a new window or canvas, the window system lost
  // them, the frame moved): all of it is then shown again, as it is whenever
  // it is dimmed or written over, or has just stopped being. `draw_over`
  // writes `over` over the frame when both are given.
  Shown paint(forms::Screen& screen, int scale, uint64_t generation, bool suspended, bool lost,
              render::TextRasterizer& text, std::string_view over = {}, DrawOver draw_over = nullptr);

  // The next paint draws every pixel again.
  void forget() { damage_.forget(); }

  // The frame painted into; a front end may lend it the memory it shows
  // (render::Frame::borrow), and then forget() what it holds.
  render::Frame& frame() { return frame_; }
  const render::Frame& frame() const { return frame_; }

 private:
  render::Frame frame_;
  render::DamageTracker damage_;
  uint64_t painted_generation_ = 0;
  bool shown_suspended_ = false;
  std::string shown_over_;
};

}  // namespace play
