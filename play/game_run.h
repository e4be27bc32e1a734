// One run of the game as every front end makes it: the game built on the
// front end's clock (read through a recording clock), written as a recording
// as it goes when asked. The runner, the desktop and the page each make one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "forms/clock.h"
#include "game/screens/game.h"
#include "play/record/recorder.h"
#include "play/speed.h"

namespace play {

class GameRun {
 public:
  // `seed` is what the front end mixes into every re-seed of the game's
  // random numbers; `words` the language the game shows; `speed` the pace
  // the clock runs at (play/speed.h), which a recording notes. `clock` must
  // outlive the run.
  GameRun(const forms::Clock& clock, uint32_t seed, const lang::Words& words = lang::kJapaneseWords,
          int speed = kDesignSpeed);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  // The pace its clock runs at, in percent of the design's (play/speed.h).
  int speed() const { return speed_; }

  // Writes the run to `out` from here on, which must outlive the run. Called
  // at most once, before start(). `stopped` gives the words that tell the
  // player the recording stopped (which file, and why), asked once when it
  // does; without it the table's own, in the game's language, name no file.
  void record(std::ostream& out, std::function<std::string()> stopped = {});
  bool recorded() const { return recorder_.has_value(); }
  // False once a line of the recording could not be written.
  bool recording_good() const { return !recorder_ || recorder_->good(); }
  // The first time it is asked after the recording stopped: the words that
  // say so; else empty. The game goes on unrecorded.
  std::string recording_news();
  // The recording stopped and recording_news() has said so.
  bool recording_news_told() const { return news_told_; }

  // Program start: the title screen is shown (the recording's first event).
  void start();

  // Ends the recording with its closing lines (a last digest, the end line);
  // called once, when the game has ended or the front end stops. False when
  // a line of the recording could not be written.
  bool finish();

  // A note line in the recording, when there is one (record::Recorder::note).
  void note(std::string_view text) {
    if (recorder_) recorder_->note(text);
  }

  // What finish() would write now, leaving the recording going: after what
  // was written so far, these make it a whole recording of the game up to
  // here. Empty when the run is not recorded.
  std::string closing_lines() const;

 private:
  record::RecordingClock clock_;
  Game game_;
  uint32_t seed_;
  int speed_;
  std::optional<record::Recorder> recorder_;
  std::function<std::string()> stopped_;
  bool news_told_ = false;
};

}  // namespace play
