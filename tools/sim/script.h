// The sim's command interpreter: one script line at a time against one game
// on a virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/forms/virtual_driver.h"
#include "core/render/text.h"
#include "screens/game.h"

namespace sim {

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
