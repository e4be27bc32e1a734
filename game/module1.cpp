#include "game/module1.h"

#include "forms/runtime.h"

void game_start(Module1& m, forms::Runtime& rt) {
  rt.Randomize();
  m.CrLf = "\r\n";
  m.LifeMax = 6;
  m.Score = 0;
  m.Stage = 1;
  m.Life = 6;
  m.DoorOdds = 8;
  // EnemyTop is the title screen's choice and stays as it set it.
}

uint32_t frame_gate_shut_for(const Module1& m, uint32_t reading) {
  // Unsigned difference: keeps working when the reading wraps past 2^32 or
  // passes 2^31.
  const uint32_t elapsed = reading - m.LastTick;
  return elapsed <= kFrameGateMs ? kFrameGateMs + 1 - elapsed : 0;
}

bool frame_gate(Module1& m, forms::Runtime& rt) {
  if (frame_gate_shut_for(m, rt.timeGetTime()) != 0) return false;
  m.LastTick = rt.timeGetTime();  // a second, fresh reading
  return true;
}
