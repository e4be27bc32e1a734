// The play layer's half of a front end with one view: it hands the input a
// front end receives to the game, then settles the view: the screen on view
// drawn where it changed (dimmed while the game is suspended) and put on the
// port, and a wake-up asked for when the next timer falls due. The page
// plays through one; so does frontends/starter/.
#pragma once

#include <cstdint>

#include "play/live_game.h"
#include "play/pad/pad_rules.h"
#include "play/port.h"
#include "play/screen_painter.h"
#include "render/text.h"

namespace play {

class LiveView {
 public:
  // All three must outlive the view.
  LiveView(LiveGame& live, Port& port, render::TextRasterizer& text);
  LiveView(const LiveView&) = delete;
  LiveView& operator=(const LiveView&) = delete;

  // Starts the game at `scale`, suspended at once when the player is `away`.
  // A recording, if any, is asked for on the game's run before.
  void start(int scale, bool away);

  // The view's scale changed (the player resized it): the screen is shown
  // again at the new one.
  void set_scale(int scale);
  int scale() const { return scale_; }

  // --- Input, each handed on and followed by a settle ----------------------
  // A key held down repeats: a repeat never presses a button.
  void key(int code, bool repeat);
  // The pointer at a pixel of the view; buttons in the design's bits.
  void pointer_down(int x, int y, int button);
  void pointer_up(int x, int y, int button);
  void pointer_move(int x, int y, int buttons);
  // A game pad's button or stick (pad::PadRules' answer); nothing while the
  // game stands still.
  void pad_input(const pad::PadInput& input);
  // As closing the screen's window.
  void close();
  // The player left the view or came back; the help opened or closed. The
  // game is suspended while either holds.
  void set_away(bool away);
  void set_help_open(bool open);

  // The port's wake-up: the timers that are due fire, then a settle.
  void wake();

 private:
  void settle();
  void update_suspension();
  void paint();
  float twips(int pixels) const;

  LiveGame& live_;
  Port& port_;
  render::TextRasterizer& text_;
  int scale_ = 1;
  bool away_ = false;
  bool help_open_ = false;
  const forms::Screen* shown_ = nullptr;  // the screen the view shows
  ScreenPainter painter_;
};

}  // namespace play
