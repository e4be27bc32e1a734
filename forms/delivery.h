// The events the runtime delivers, as a front end that keeps a recording sees
// them: one call before each event is handled and one once it has returned.
// The runtime calls the observer from its delivery entries; nothing in the
// game sees it.
#pragma once

#include "forms/controls.h"

namespace forms {

class Screen;

struct Delivery {
  enum class Kind { timer, key, click, mouse_down, mouse_move, close, focus };
  Kind kind;
  // The screen the event goes to; for keys the screen on view.
  const Screen* screen = nullptr;
  // The timer, or the control clicked, pressed, moved over or focused.
  ControlId control{};
  // The key code, the mouse button pressed, or the buttons held during a move.
  int code = 0;
  // Twips from the control's top-left corner.
  float x = 0, y = 0;
  // A key held down: its repeats reach KeyDown but press no button.
  bool repeat = false;
};

class DeliveryObserver {
 public:
  virtual ~DeliveryObserver() = default;
  virtual void delivering(const Delivery& d) = 0;
  virtual void delivered() = 0;
};

}  // namespace forms
