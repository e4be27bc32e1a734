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
#include "play/key_bindings.h"
#include "play/pad/pad_rules.h"
#include "play/slowed_time.h"
#include "play/speed.h"

namespace play {

class LiveGame {
 public:
  // `machine` (the steady clock unless a test gives its own) must outlive
  // the game; `words` is the language it shows; `speed` is one of
  // play::kSpeeds, the pace its clock runs at.
  explicit LiveGame(uint32_t seed, const away::TimeSource& machine = away::steady_time(),
                    const lang::Words& words = lang::kJapaneseWords, int speed = kDesignSpeed);
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  Game& game() { return run_.game(); }
  forms::Runtime& rt() { return run_.game().rt; }
  const forms::Runtime& rt() const { return run_.game().rt; }
  GameRun& run() { return run_; }
  const away::LiveClock& clock() const { return clock_; }
  // The pace the game runs at, in percent of the design's (play::kSpeeds).
  int speed() const { return slowed_.percent(); }

  // Stands the game's clock still, or lets it go on from where it stopped:
  // the timers are kept on it, so they wait with it.
  void set_suspended(bool suspended);
  bool suspended() const { return clock_.paused(); }

  // The machine's milliseconds from now until the runtime's next timer falls
  // due (at a slower speed, that many more); nullopt while suspended or when
  // no timer is due.
  std::optional<uint64_t> ms_to_next_due() const;
  // Fires the timer that is due, if the game plays on; false when none was.
  bool fire_next_due();

  // The screen on view has a button holding the focus (title, story,
  // result): a pad moves the focus there, and is a second keyboard elsewhere.
  bool focus_on_button() const;
  void pad_input(const pad::PadInput& input);

  // A key press, as the keymap's code (frontends/*/keymap.h): on the stage
  // through the player's bindings, so the game gets the design's codes. A
  // pad's presses are the design's already and never go through them.
  void key_down(int code, bool repeat);
  // The player's stage keys, from the settings; the design's until set.
  void set_keys(const KeyBindings& keys) { keys_ = keys; }
  const KeyBindings& keys() const { return keys_; }

 private:
  SlowedTime slowed_;
  away::LiveClock clock_;
  GameRun run_;
  KeyBindings keys_;
};

}  // namespace play
