// The game as a live front end plays it: one run on the live clock, which
// stands still while the game is suspended, with a game pad's input handed
// on as the keyboard's or as moves of the focus. The desktop and the page
// each make one, hand it their input and ask it when to wake.
#pragma once

#include <cstdint>
#include <optional>

#include "forms/runtime.h"
#include "play/away/live_clock.h"
#include "play/game_run.h"
#include "play/pad/pad_rules.h"

namespace play {

class LiveGame {
 public:
  // `machine` (the steady clock unless a test gives its own) must outlive
  // the game.
  explicit LiveGame(uint32_t seed, const away::TimeSource& machine = away::steady_time());
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  Game& game() { return run_.game(); }
  forms::Runtime& rt() { return run_.game().rt; }
  const forms::Runtime& rt() const { return run_.game().rt; }
  GameRun& run() { return run_; }
  const away::LiveClock& clock() const { return clock_; }

  // Stands the game's clock still, or lets it go on from where it stopped:
  // the timers are kept on it, so they wait with it.
  void set_suspended(bool suspended);
  bool suspended() const { return clock_.paused(); }

  // Milliseconds from now until the runtime's next timer falls due; nullopt
  // while suspended or when no timer is due.
  std::optional<uint64_t> ms_to_next_due() const;
  // Fires the timer that is due, if the game plays on; false when none was.
  bool fire_next_due();

  // The screen on view has a button holding the focus (title, story,
  // result): a pad moves the focus there, and is a second keyboard elsewhere.
  bool focus_on_button() const;
  void pad_input(const pad::PadInput& input);

 private:
  away::LiveClock clock_;
  GameRun run_;
};

}  // namespace play
