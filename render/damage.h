// Which parts of a screen's last frame went stale. The live front end redraws
// and presents only those, so a stage step costs the few sprites that moved
// rather than the whole window.
#pragma once

#include <variant>
#include <vector>

#include "forms/screen.h"
#include "render/frame.h"
#include "render/picture_cache.h"
#include "render/text.h"

namespace render {

class DamageTracker {
 public:
  // The regions of a frame that last showed this screen at this scale which
  // must be drawn again now; the whole frame the first time, after forget(),
  // or when the screen, its scale or its set of controls changed.
  std::vector<Rect> update(forms::Screen& screen, int scale, const Rect& whole);
  // The next update marks the whole frame.
  void forget() { valid_ = false; }
  // Brings `frame`, which this tracker has followed, up to date with the
  // screen: sized to its client area (a new size makes all of it stale), the
  // stale regions drawn again. Returns those regions, for presenting. Every
  // front end paints through this.
  std::vector<Rect> repaint(forms::Screen& screen, int scale, TextRasterizer& text, Frame& frame);

 private:
  // A copy of a drawn control as it was last drawn; timers draw nothing.
  using Value =
      std::variant<std::monostate, forms::Image, forms::Label, forms::Shape, forms::TextBox, forms::Button>;
  struct Look {
    Rect where;
    Value what;
    bool focused = false;
    bool operator==(const Look&) const = default;
  };
  static Look look_of(const forms::ControlRef& ref, bool focused, Rect where);
  static bool still(const Look& look, const forms::ControlRef& ref, bool focused, const Rect& where);

  bool valid_ = false;
  const forms::Screen* screen_ = nullptr;
  int scale_ = 0;
  size_t boxes_ = 0;
  std::vector<Look> looks_;
  std::vector<forms::ControlRef> refs_;  // the screen's controls, listed anew each update
  // The pictures this frame shows, converted once for all its repaints.
  PictureCache pictures_;
};

}  // namespace render
