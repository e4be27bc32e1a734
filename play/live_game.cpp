/*
 * Ties one run to a slowed, pausable clock: timers are asked for and fired only while that clock
 * goes on, and keyboard presses pass through the player's bindings while pad presses go straight
 * to the runtime.
 */
#include "play/live_game.h"

namespace play {

// Members are built in the order the class declares them, and each of these three needs the one
// before.
LiveGame::LiveGame(uint32_t seed, const away::TimeSource& machine, const lang::Words& words, int speed)
    : slowed_(machine, speed), clock_(slowed_), run_(clock_, seed, words, speed) {}

void LiveGame::set_suspended(bool suspended) {
  if (suspended)
    clock_.pause();
  else
    clock_.resume();
}

std::optional<uint64_t> LiveGame::ms_to_next_due() const {
  const auto due = rt().next_due();
  if (!due || suspended()) return std::nullopt;
  const uint64_t now = clock_.now_ms();
  // A timer already overdue gives 0; subtracting would wrap the unsigned difference round to a
  // huge wait.
  return *due > now ? slowed_.machine_ms_for(*due - now) : 0;
}

bool LiveGame::fire_next_due() { return !suspended() && !rt().ended() && rt().fire_next_due(); }

bool LiveGame::focus_on_button() const {
  const forms::Screen* s = rt().on_view();
  return s && s->focus();
}

void LiveGame::pad_input(const pad::PadInput& input) {
  switch (input.kind) {
    case pad::PadInput::Kind::key:
      rt().key_down(input.key, input.repeat);
      return;
    case pad::PadInput::Kind::focus_next:
    case pad::PadInput::Kind::focus_previous:
      rt().focus_step(input.kind == pad::PadInput::Kind::focus_previous);
      return;
  }
}

void LiveGame::key_down(int code, bool repeat) {
  // With lunge bound to C, a press of 67 reaches the stage as 90, and Z's own 90 as 346.
  const bool stage = rt().on_view() == &game().form2;
  rt().key_down(stage ? keys_.on_stage(code) : code, repeat);
}

}  // namespace play
