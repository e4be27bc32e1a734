// Writing a recording as the game runs: the clock the game reads, passed
// through from the front end's own and noted while an event is handled, and
// the observer that writes one line per event the runtime delivers. Used by
// the live front end (--record) and by the sim (--record).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/clock.h"
#include "forms/delivery.h"
#include "game/screens/game.h"
#include "play/record/format.h"
#include "play/speed.h"

namespace record {

// Build the game on this clock: every reading the game takes while an event
// is handled goes on that event's line.
class RecordingClock final : public forms::Clock {
 public:
  explicit RecordingClock(const forms::Clock& inner) : inner_(inner) {}
  uint64_t now_ms() const override { return inner_.now_ms(); }
  uint32_t timeGetTime() const override;
  uint32_t reading_at(uint64_t t) const override { return inner_.reading_at(t); }

  // Called by the recorder around each event.
  void begin() const;
  std::vector<uint32_t> take() const;

 private:
  const forms::Clock& inner_;
  // Noting readings changes nothing the game can see, so the clock stays a
  // const reader as the interface has it.
  mutable bool noting_ = false;
  mutable std::vector<uint32_t> readings_;
};

class Recorder final : public forms::DeliveryObserver {
 public:
  // Writes the header and starts watching the game's runtime. `game` must be
  // built on `clock`; `seed_mix` is what it was built with; `speed` the pace
  // `clock` runs at, in percent of the design's (play/speed.h).
  Recorder(std::ostream& out, const RecordingClock& clock, Game& game, uint32_t seed_mix,
           int speed = play::kDesignSpeed);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Program start, the recording's first event: the title screen is shown.
  void start();
  // The closing lines: a last digest and the end line. Called once, when the
  // game has ended or the front end stops.
  void finish();
  // The lines finish() would write now, with nothing written: what was
  // written so far and these make a whole recording up to here.
  std::string closing_lines() const;
  // A note line, "# " and `text` (one line: a line end in it becomes a
  // blank), between two events: replays skip it. Says what a front end
  // knows of the game that the events do not, such as its best score.
  void note(std::string_view text);
  // False once a line could not be written.
  bool good() const { return out_.good(); }

  void delivering(const forms::Delivery& d) override;
  void delivered() override;

 private:
  uint64_t time() const { return clock_.now_ms() - origin_; }
  void line(const std::string& text);
  std::string digest_line() const;

  std::ostream& out_;
  const RecordingClock& clock_;
  Game& game_;
  uint64_t origin_;
  Event event_;
  uint64_t steps_ = 0;           // game steps when the last event had been handled
  uint64_t digested_steps_ = 0;  // ... when the last digest was written
  bool digested_ = false;        // the last line written is a digest of the state now
};

}  // namespace record
