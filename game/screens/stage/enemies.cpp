// The enemies' step cpu: hits by the lunge, contacts with the man, each
// enemy's own phase, its move and picture, and the left edge.
#include "forms/numeric.h"
#include "game/screens/game.h"
#include "game/screens/stage/form2.h"
#include "game/screens/stage/stage_codes.h"

namespace {
using stage::kWalking;
constexpr int16_t kKnocked = 10;  // EnemyAct on the tick of a hit
constexpr int16_t kReentry = 20;  // EnemyAct that jumps back in on its next step
// 10 x Hits is worked in 16 bits; the count stops where that still fits.
constexpr int16_t kHitsHold = 3276;

// Whether c lies within [a, b], both ends included.
bool within(float a, float b, float c) { return a <= c && b >= c; }
}  // namespace

void Form2::cpu() {
  for (int i = 0; i <= last_enemy(); ++i) step_enemy(i);
  HYO();
}

void Form2::step_enemy(int i) {
  Form2Controls& k = c();
  Module1& m = g_.m;
  forms::Image& mon = k.MON[static_cast<size_t>(i)];
  int16_t& act = EnemyAct[static_cast<size_t>(i)];
  int16_t& pose = EnemyPose[static_cast<size_t>(i)];
  int16_t& dx = Dx[static_cast<size_t>(i) + 1];

  dx = 0;
  if (act >= kWalking && Pose == stage::slot::strike) {
    const float centre = static_cast<float>(mon.Width / 2.0 + mon.Left);
    if (within(k.MY0.Left, static_cast<float>(k.MY0.Width + k.MY0.Left), centre)) {
      act = kKnocked;
      if (Hits < kHitsHold) Hits = static_cast<int16_t>(Hits + 1);
      const double r = g_.rt.Rnd();
      m.Score = forms::CLng(((3 * r + 10) * m.Stage + m.Score) + 10 * Hits);
    }
  }
  if (act >= kWalking && Act >= kWalking) {
    const float centre = static_cast<float>(k.MY0.Width / 2.0 + k.MY0.Left);
    if (within(mon.Left, static_cast<float>(mon.Width + mon.Left), centre)) {
      Act = 20;  // the knock-back; no other enemy can touch him this tick
      // A touch during the game-over fade (the pause toggle runs the main loop
      // once more) still knocks him back but takes no life below 0.
      if (m.Life > 0) m.Life = static_cast<int16_t>(m.Life - 1);
    }
  }
  const double phase = forms::Int(act / 2.0);
  if (phase == 5) {  // knocked away
    pose = stage::slot::enemy_reel;
    dx = 20;
  } else if (phase >= 6 && phase <= 9) {  // blinking
    pose = stage::alternate(pose, stage::slot::enemy_reel, stage::slot::nothing);
    dx = 10;
  } else if (phase == 10) {  // re-entry from the right
    pose = stage::slot::enemy_stride;
    dx = forms::CInt(1000.0 * g_.rt.Rnd() + 3900);
    act = kWalking;
  } else {  // walking
    pose = stage::alternate(pose, stage::slot::enemy_stride, stage::slot::enemy_stand);
    dx = static_cast<int16_t>(-(5 * m.Stage + 25));
  }
  mon.Left = static_cast<float>(static_cast<double>(mon.Left) + dx);
  show_slot(mon, pose);
  if (static_cast<float>(mon.Left + mon.Width) <= 0) act = kReentry;
  act = static_cast<int16_t>(act + 1);
}
