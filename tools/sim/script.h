// The sim's command interpreter: one script line at a time against one game
// on a virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/forms/virtual_driver.h"
#include "core/render/text.h"
#include "screens/game.h"

namespace sim {

// A whole number from 0 to max, digits only; leading zeros are allowed, as
// many as the writer likes, since the bound is on the value.
std::optional<uint64_t> whole(const std::string& s, uint64_t max);

class Session {
 public:
  Session(uint32_t start_clock, uint32_t seed);

  // Carries out one line. Returns false with `error` set when the line is
  // malformed or cannot be carried out; output lines go to stdout, flushed.
  bool run_line(const std::string& line, std::string& error);

 private:
  bool shot(const std::string& path, int scale, std::string& error);

  forms::VirtualClock clock_;
  Game game_;
  forms::VirtualDriver driver_;
  std::unique_ptr<render::TextRasterizer> text_;  // opened by the first shot
};

}  // namespace sim
