// A rule some timers' handlers pass before they do their work, told to the
// runtime in advance so that it need not wake for events the rule would turn
// away. The game keeps the rule and its state; the runtime only asks.
#pragma once

#include <cstdint>

namespace forms {

class TimerGate {
 public:
  virtual ~TimerGate() = default;
  // How many milliseconds after the clock reading `reading` the gate first
  // lets an event through; 0 when it would at that reading. Until then every
  // event of a gated timer changes nothing at all, and the wait only shortens
  // as the clock moves on, until a handler passes the gate.
  virtual uint32_t shut_for(uint32_t reading) const = 0;
};

}  // namespace forms
