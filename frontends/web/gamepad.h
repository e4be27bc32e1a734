// Game pads in the page: the browser's Gamepad API, read every 10 ms while a
// pad is connected (as the desktop reads its pads) and never otherwise, with
// the desktop's own rules for what the buttons and the left stick mean. Only
// pads the browser lays out in its standard mapping are read: on the others
// a button's number says nothing about where it sits. Pads are the player's
// choice (the page's Pad control, off at first): while a page listens for
// pads, Chromium polls for them in its browser process some 245 times a
// second on every screen, more than the whole page costs on the title.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "play/pad/pad_rules.h"

namespace web {

class PageFrontEnd;

class PagePads {
 public:
  explicit PagePads(PageFrontEnd& fe) : fe_(fe) {}
  PagePads(const PagePads&) = delete;
  PagePads& operator=(const PagePads&) = delete;

  // Asks the page whether the player has pads on, and listens if so.
  void start();
  // On: listens for pads being connected and disconnected, and reads those
  // already there. Off: forgets the pads and removes the listeners, which
  // stops the browser's polling; nothing of the Gamepad API is touched.
  void listen(bool on);
  // The browser connected the pad of that index, or disconnected it.
  void connected(long index, bool on);

 private:
  // What was last read of one pad: its buttons in the standard mapping's
  // order, and the left stick.
  struct Held {
    std::array<bool, 16> buttons{};
    std::array<int, 2> stick{};
  };

  void stop_reading();
  void read_all();
  void apply(const std::optional<pad::PadInput>& input);
  static void on_poll(void* self);

  PageFrontEnd& fe_;
  pad::PadRules rules_;        // the browser does not say the keyboard's repeat rate: the usual one
  std::map<long, Held> pads_;  // by the browser's index, while connected
  long timer_ = 0;             // the pending read's timeout id; 0 when none
  bool listening_ = false;
};

}  // namespace web
