// Module1: the values that outlive any one screen, the game start and the
// frame gate every animation timer passes first.
#pragma once

#include <cstdint>
#include <string>

#include "forms/timer_gate.h"

namespace forms {
class Runtime;
}

struct Module1 {
  int16_t Life = 0;
  int16_t LifeMax = 0;
  int16_t Stage = 0;
  int32_t Score = 0;
  int16_t Room = 0;
  int16_t RoomsPerStage = 0;
  int16_t DoorOdds = 0;
  int16_t EnemyTop = 0;
  std::string CrLf;
  uint32_t LastTick = 0;
};

// The game start, run by the story screen's Load: a new game begins.
void game_start(Module1& m, forms::Runtime& rt);

// The frame gate: whether the calling timer handler may do its work now.
// Lets the whole game advance at most once per 50 ms window, shared by every
// gated timer through LastTick. A handler told no returns at once.
bool frame_gate(Module1& m, forms::Runtime& rt);

// The gate lets a tick through only when more than this many ms have passed.
inline constexpr uint32_t kFrameGateMs = 50;

// How many ms after the clock reading `reading` the frame gate first lets a
// tick through; 0 when it would at that reading. The gate's one rule.
uint32_t frame_gate_shut_for(const Module1& m, uint32_t reading);

// The same rule told to the runtime, so that it can leave out the timer
// events the gate would turn away. Built by Game over its Module1.
class FrameGateRule final : public forms::TimerGate {
 public:
  explicit FrameGateRule(const Module1& m) : m_(m) {}
  uint32_t shut_for(uint32_t reading) const override { return frame_gate_shut_for(m_, reading); }

 private:
  const Module1& m_;
};
