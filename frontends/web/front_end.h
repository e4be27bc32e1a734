// The game in a page: one canvas shows the screen on view, input comes from
// Emscripten's HTML5 events, and the runtime's timers are served by one
// browser timeout set for the next due time, so the page sleeps while nothing
// is due. The page is the play layer's port (play/port.h); the game plays
// through a play::LiveView. Made once by the page's main and kept for the
// page's lifetime.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/web/scores_panel.h"
#include "play/live_game.h"
#include "play/live_view.h"
#include "play/pad/pad_rules.h"
#include "play/port.h"
#include "render/text.h"

namespace web {

// The name the page keeps setting `name` under in the browser's storage
// (where_file_goes for the settings), for the speed too, which the game
// takes before there is a front end.
std::string stored_setting(std::string_view name);

class PageFrontEnd final : public play::Port {
 public:
  // The page records every game into `recording`, which must outlive it.
  PageFrontEnd(play::LiveGame& live, render::TextRasterizer& text, std::ostringstream& recording);
  PageFrontEnd(const PageFrontEnd&) = delete;
  PageFrontEnd& operator=(const PageFrontEnd&) = delete;

  // Registers the page's events, shows the first screen and starts the timers.
  void start();

  // --- Called from the page (page.js) ----------------------------------------
  // The viewport changed: draw at the new integer scale.
  void set_scale(int scale) { view_.set_scale(scale); }
  // The title bar's close button: as closing the screen's window.
  void close() { view_.close(); }
  // The state line of the headless runner, for the page's tests.
  const std::string& state();
  // A recording replayed headless beside the game (see replay.h), for the
  // page's tests; the answer holds until the next call.
  const std::string& replay(std::string_view recording);
  // The game recorded so far, closed as if it ended now: a whole recording
  // that zappolo-sim --replay and zappolo --replay play back to here.
  const std::string& recording();
  // The player's stage keys from the page's settings: one key name a line
  // per stage key, in play::stage_keys() order (an empty line: the
  // design's key), taken all or not at all; the help then names them. The
  // answer, until the next call: {"problems": [...], "keys": [{"setting",
  // "does", "name", "shown", "key", "code"}, ...]} with the keys in force
  // (a press of key/code is what the touch controls send for it).
  const std::string& set_keys(std::string_view names);

  // --- Called by the page's input events (input.cpp) --------------------------
  void key(int code, bool repeat) { view_.key(code, repeat); }
  // Pointer input at a canvas pixel; buttons in the design's bits.
  void pointer_down(int x, int y, int button) { view_.pointer_down(x, y, button); }
  void pointer_up(int x, int y, int button) { view_.pointer_up(x, y, button); }
  void pointer_move(int x, int y, int buttons) { view_.pointer_move(x, y, buttons); }
  // A game pad's button or stick (gamepad.cpp); nothing while the game
  // stands still, when the keyboard is the help dialog's.
  void pad_input(const pad::PadInput& input);
  // The screen on view has a button holding the focus: a pad moves it.
  bool focus_on_button() const { return live_.focus_on_button(); }
  // The player left the page or came back to it.
  void set_away(bool away) { view_.set_away(away); }
  // F1 or the title bar's help button: the dialog opens, the game waits.
  void open_help();
  // The help dialog closed (or opened).
  void set_help_open(bool open) { view_.set_help_open(open); }
  int scale() const { return view_.scale(); }
  // The name typed in the best scores' panel so far.
  void name_score(std::string_view typed) { scores_.rename(typed); }
  // The game's pace in percent (play/speed.h), chosen when the page started.
  int speed() const { return live_.speed(); }
  // F12 or the settings' button: the screen on view as the game draws it
  // (not dimmed while the settings are open), handed to the page to save.
  void save_shot();

  // --- The play layer's port ----------------------------------------------------
  void show_screen(forms::Screen& screen, int width, int height) override;
  void present(const forms::Screen& screen, const render::Frame& frame, std::span<const render::Rect> parts,
               bool whole) override;
  void wake_in(std::optional<uint64_t> ms) override;
  void ended() override;
  // The player's files are names in the browser's local storage; the
  // recordings stay in memory (recording()).
  std::string where_file_goes(play::FileKind kind, std::string_view name, std::string& why) override;
  // On the page's notice line, which also says when it plays offline.
  void show_message(std::string_view message) override;

 private:
  // Where the browser's storage keeps the best scores.
  std::string scores_key();
  // The help dialog's text, with the stage keys in force.
  void send_help();
  void cancel_timeout();
  static void on_timeout(void* self);

  play::LiveGame& live_;
  std::ostringstream& recording_;
  play::LiveView view_;
  ScoresPanel scores_;
  long timeout_ = 0;           // the browser's id of the pending timeout; 0 when none
  std::vector<uint8_t> rgba_;  // the frame as the canvas takes it
  std::string answer_;         // the last state(), replay() or recording(), until the next
};

}  // namespace web
