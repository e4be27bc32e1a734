// The play layer's half of a live front end: it hands the input a front end
// receives to the game, then settles: the views follow the screens on view,
// a recording that stopped is told through the port, the views are drawn
// where their screens changed (dimmed while the game is suspended) and a
// wake-up is asked for when the next timer falls due. The desktop, the page
// and frontends/starter/ each play through one.
#pragma once

#include <cstdint>

#include "forms/screen.h"
#include "play/live_game.h"
#include "play/pad/pad_rules.h"
#include "play/port.h"
#include "play/screen_views.h"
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

  // The views' scale changed (the player resized them): the screens are
  // shown again at the new one.
  void set_scale(int scale);
  int scale() const { return views_.scale(); }

  // A front end that takes the events waiting in one go holds the paints
  // while it does: the settles after them then draw nothing, and the first
  // settle after the hold ends (wake(), say) draws what they left.
  void hold_paints(bool hold) { paints_held_ = hold; }

  // --- Input, each handed on and followed by a settle ----------------------
  // A key held down repeats: a repeat never presses a button.
  void key(int code, bool repeat);
  // The pointer at a pixel of the one view, at its scale; buttons in the
  // design's bits.
  void pointer_down(int x, int y, int button);
  void pointer_up(int x, int y, int button);
  void pointer_move(int x, int y, int buttons);
  // The pointer in `screen`'s view, at a point of its client area in twips
  // (a front end with a view per screen places each frame itself).
  void pointer_down(forms::Screen& screen, float x, float y, int button);
  void pointer_up(forms::Screen& screen, float x, float y, int button);
  void pointer_move(forms::Screen& screen, float x, float y, int buttons);
  // A game pad's button or stick (pad::PadRules' answer); nothing while the
  // game stands still.
  void pad_input(const pad::PadInput& input);
  // As closing the window of the screen on view, or of `screen`.
  void close();
  void close(forms::Screen& screen);
  // The player left the view or came back; the help opened or closed. The
  // game is suspended while either holds.
  void set_away(bool away);
  void set_help_open(bool open);

  // The port's wake-up: the timers that are due fire, then a settle.
  void wake();

  // ScreenViews::draw_on_view: the screen on view as the game draws it, for
  // the player's screenshot (F12).
  bool draw_on_view(render::Frame& frame) const { return views_.draw_on_view(frame); }

 private:
  void settle();
  void update_suspension();
  float twips(int pixels) const;

  LiveGame& live_;
  Port& port_;
  ScreenViews views_;
  bool away_ = false;
  bool help_open_ = false;
  bool paints_held_ = false;
};

}  // namespace play
