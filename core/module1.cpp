#include "core/module1.h"

#include "core/forms/runtime.h"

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

bool frame_gate(Module1& m, forms::Runtime& rt) {
  // Unsigned difference: keeps working when the reading wraps past 2^32 or
  // passes 2^31.
  const uint32_t elapsed = rt.timeGetTime() - m.LastTick;
  if (elapsed <= kFrameGateMs) {
    rt.count_dropped_tick();
    return false;
  }
  m.LastTick = rt.timeGetTime();  // a second, fresh reading
  rt.count_gated_tick();
  return true;
}
