// One run of the game as every front end makes it: the game built on the
// front end's clock (read through a recording clock), written as a recording
// as it goes when asked. The runner, the desktop and the page each make one.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "forms/clock.h"
#include "game/screens/game.h"
#include "play/record/recorder.h"

namespace play {

class GameRun {
 public:
  // `seed` is what the front end mixes into every re-seed of the game's
  // random numbers. `clock` must outlive the run.
  GameRun(const forms::Clock& clock, uint32_t seed);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  Game& game() { return game_; }
  const Game& game() const { return game_; }

  // Writes the run to `out` from here on, which must outlive the run. Called
  // at most once, before start().
  void record(std::ostream& out);
  bool recorded() const { return recorder_.has_value(); }
  // False once a line of the recording could not be written.
  bool recording_good() const { return !recorder_ || recorder_->good(); }

  // Program start: the title screen is shown (the recording's first event).
  void start();

  // Ends the recording with its closing lines (a last digest, the end line);
  // called once, when the game has ended or the front end stops. False when
  // a line of the recording could not be written.
  bool finish();

  // What finish() would write now, leaving the recording going: after what
  // was written so far, these make it a whole recording of the game up to
  // here. Empty when the run is not recorded.
  std::string closing_lines() const;

 private:
  record::RecordingClock clock_;
  Game game_;
  uint32_t seed_;
  std::optional<record::Recorder> recorder_;
};

}  // namespace play
