// The game in a page: one canvas shows the screen on view, input comes from
// Emscripten's HTML5 events, and the runtime's timers are served by one
// browser timeout set for the next due time, so the page sleeps while nothing
// is due. Made once by the page's main and kept for the page's lifetime.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "play/live_game.h"
#include "play/pad/pad_rules.h"
#include "play/screen_painter.h"
#include "render/text.h"

namespace web {

class PageFrontEnd {
 public:
  // The page records every game into `recording`, which must outlive it.
  PageFrontEnd(play::LiveGame& live, render::TextRasterizer& text, std::ostringstream& recording);
  PageFrontEnd(const PageFrontEnd&) = delete;
  PageFrontEnd& operator=(const PageFrontEnd&) = delete;

  // Registers the page's events, shows the first screen and starts the timers.
  void start();

  // --- Called from the page (page.js) ----------------------------------------
  // The viewport changed: draw at the new integer scale.
  void set_scale(int scale);
  // The title bar's close button: as closing the screen's window.
  void close();
  // The state line of the headless runner, for the page's tests.
  const std::string& state();
  // A recording replayed headless beside the game (see replay.h), for the
  // page's tests; the answer holds until the next call.
  const std::string& replay(std::string_view recording);
  // The game recorded so far, closed as if it ended now: a whole recording
  // that zappolo-sim --replay and zappolo --replay play back to here.
  const std::string& recording();

  // --- Called by the page's input events (input.cpp) --------------------------
  // A key held down repeats: it never presses a button, as on the desktop.
  void key(int code, bool repeat);
  // Pointer input at a canvas pixel; buttons in the design's bits.
  void pointer_down(int x, int y, int button);
  void pointer_up(int x, int y, int button);
  void pointer_move(int x, int y, int buttons);
  // A game pad's button or stick (gamepad.cpp); nothing while the game
  // stands still, when the keyboard is the help dialog's.
  void pad_input(const pad::PadInput& input);
  // The screen on view has a button holding the focus: a pad moves it.
  bool focus_on_button() const;
  // The player left the page or came back to it.
  void set_away(bool away);
  // F1 or the title bar's help button: the dialog opens, the game waits.
  void open_help();
  // The help dialog closed (or opened).
  void set_help_open(bool open);
  int scale() const { return scale_; }

 private:
  // After every event: draw what changed and set the timeout for the next
  // due timer, or tell the page the game has ended.
  void settle();
  // The game is suspended while the player is away or reads the help: its
  // clock stands still, and the frame is dimmed under the paused mark.
  void update_suspension();
  void paint();
  void schedule();
  void cancel_timeout();
  static void on_timeout(void* self);
  float twips(int pixels) const;

  play::LiveGame& live_;
  Game& game_;
  render::TextRasterizer& text_;
  std::ostringstream& recording_;
  int scale_ = 1;
  long timeout_ = 0;  // the browser's id of the pending timeout; 0 when none
  bool away_ = false;
  bool help_open_ = false;

  // What the canvas shows, kept so that a step redraws only what changed.
  const forms::Screen* shown_ = nullptr;
  play::ScreenPainter painter_;
  std::vector<uint8_t> rgba_;  // the frame as the canvas takes it
  std::string answer_;         // the last state() or replay(), until the next
};

}  // namespace web
