// The sim's command interpreter: one script line at a time against one game
// on a virtual clock.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "forms/virtual_driver.h"
#include "game/screens/game.h"
#include "play/game_run.h"
#include "render/text.h"

namespace sim {

// A whole number from 0 to max, digits only; leading zeros are allowed, as
// many as the writer likes, since the bound is on the value.
std::optional<uint64_t> whole(const std::string& s, uint64_t max);

class Session {
 public:
  // `out` receives the dump lines; `text`, when given, is used by every shot
  // instead of a rasteriser of the session's own (the fuzz target shares one
  // across its many sessions). With `record`, the run is written there as a
  // recording, closed when the session ends. The game shows `words`.
  Session(uint32_t start_clock, uint32_t seed, std::FILE* out = stdout,
          render::TextRasterizer* text = nullptr, std::ostream* record = nullptr,
          const lang::Words& words = lang::kJapaneseWords);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // Delivers the timer firings the frame gate turns away too, which must
  // change nothing a script can see.
  void deliver_every_firing() { game_.rt.skip_shut_gate(false); }

  // Carries out one line. Returns false with `error` set when the line is
  // malformed or cannot be carried out; output lines go to `out`, flushed.
  bool run_line(const std::string& line, std::string& error);

  // Whether writing a dump line failed: the run must then end with status 1,
  // since its output is its contract. `error` already says why.
  bool output_failed() const { return output_failed_; }

  // The game under the script, for the fuzz target to prepare start states.
  Game& game() { return game_; }

 private:
  bool shot(const std::string& path, int scale, std::string& error);

  forms::VirtualClock clock_;
  play::GameRun run_;  // on the virtual clock
  Game& game_ = run_.game();
  forms::VirtualDriver driver_;
  std::FILE* out_;
  bool output_failed_ = false;
  render::TextRasterizer* shared_text_;
  std::unique_ptr<render::TextRasterizer> text_;  // opened by the first shot
};

}  // namespace sim
