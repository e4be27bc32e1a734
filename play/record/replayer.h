// Playing a recording back: a game built on a clock that hands back the
// recorded readings in order, fed the recorded events one line at a time.
// Works on the recording's text alone (no file, no window), so the sim, the
// live window and fuzzing all drive the same reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/clock.h"
#include "game/screens/game.h"
#include "play/record/format.h"
#include "play/speed.h"

namespace record {

// Hands the game, for each event, the readings recorded with it.
class ReplayClock final : public forms::Clock {
 public:
  uint64_t now_ms() const override { return now_; }
  uint32_t timeGetTime() const override;
  // What the game's next reading will be, without handing it out.
  uint32_t reading_at(uint64_t) const override {
    return open_ && asked_ < readings_.size() ? readings_[asked_] : last_;
  }

  // The next event's time and readings, handed out until close(); readings
  // taken outside an event (the runtime's own) give the latest again and are
  // not counted, just as a recording does not note them.
  void hand(uint64_t now, std::vector<uint32_t> readings);
  void close() { open_ = false; }
  // How many readings the game asked for since hand(); more than handed
  // means it read past them (it was given the last one again).
  size_t asked() const { return asked_; }
  size_t handed() const { return readings_.size(); }
  // The latest reading handed out: the clock as the game last saw it.
  uint32_t last() const { return last_; }

 private:
  uint64_t now_ = 0;
  std::vector<uint32_t> readings_;
  bool open_ = false;
  // Handing out a reading changes nothing the game can see between two
  // events, so the clock stays a const reader as the interface has it.
  mutable size_t asked_ = 0;
  mutable uint32_t last_ = 0;
};

class Replayer {
 public:
  enum class Progress { running, finished, diverged, malformed };

  explicit Replayer(std::string_view text);
  Replayer(const Replayer&) = delete;
  Replayer& operator=(const Replayer&) = delete;

  // When the next line is an event, its recorded time (ms since the
  // recording began); nullopt when it is to be carried out at once or none
  // is left.
  std::optional<uint64_t> next_time() const;
  // Carries out the next line; running while there are more.
  Progress step();
  // Carries out every line left.
  Progress run();

  Progress status() const { return status_; }
  // What stopped it, as the front ends print it: "replay diverged at line L:
  // …" or "error: line L: …"; empty while running or when finished.
  const std::string& report() const { return report_; }
  // The game, once the header has said how to build it.
  Game* game() { return game_ ? &*game_ : nullptr; }
  // The pace the game was played at, in percent of the design's
  // (play/speed.h), once the header has been read as far as the game.
  int speed() const { return speed_; }
  // The clock reading to print with the final state: the recorded one at the
  // end, else the latest the game was handed.
  uint32_t clock() const { return end_clock_ ? *end_clock_ : clock_.last(); }

 private:
  Progress fail(Progress s, const std::string& message);
  Progress diverge(const std::string& expected, const std::string& got);
  Progress event(const Event& e);
  Progress deliver(const Event& e, forms::Screen& screen);

  std::vector<std::string_view> lines_;
  bool last_line_open_ = false;  // the text does not end with a line end
  size_t next_ = 0;              // index of the next line
  enum class Expect { magic, program, seed, start, events, nothing } expect_ = Expect::magic;
  uint64_t time_ = 0;
  Progress status_ = Progress::running;
  std::string report_;
  std::string text_;
  ReplayClock clock_;
  const lang::Words* language_ = nullptr;  // from the header; none: the design's
  std::optional<Game> game_;
  std::optional<uint32_t> end_clock_;
  int speed_ = play::kDesignSpeed;
};

// The exit status both front ends give a replay that stopped so: 3 when it
// parted from its recording, 2 for a file it could not take, 0 otherwise.
int exit_status(Replayer::Progress progress);

}  // namespace record
