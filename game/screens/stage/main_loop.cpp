// The main loop (Timer1) and the player's action machine jouk.
#include "forms/numeric.h"
#include "game/screens/game.h"
#include "game/screens/stage/form2.h"
#include "game/screens/stage/stage_codes.h"

namespace {
constexpr float kStallWidth = 840;
// Act only tells values apart up to 200; holding it here keeps a very long
// stand inside 16 bits without changing anything the game tests.
constexpr int16_t kActHold = 30000;

int16_t walk_step(int16_t stage) { return static_cast<int16_t>(5 * stage + 25); }
}  // namespace

void Form2::Timer1_Timer() {
  if (!frame_gate(g_.m, g_.rt)) return;
  Form2Controls& k = c();
  const double phase = forms::Int(Act / 2.0);
  // No walking in a stall, while stepping out, lunging or knocked back, and
  // no new requests at all during a lunge or a knock-back.
  if (phase < 93) DirKey = 0;
  if (phase >= 5 && phase < 93) Action = 0;
  Dx[0] = 0;
  if (DirKey == forms::key::left) Dx[0] = static_cast<int16_t>(-walk_step(g_.m.Stage));
  if (DirKey == forms::key::right) Dx[0] = walk_step(g_.m.Stage);
  if (Action == stage::kLunge) Act = 10;
  if (Action == stage::kStall) {
    if (Act < 5) {
      Act = 6;
    } else {
      const double s = forms::Int((k.MY0.Width / 2.0 + k.MY0.Left) / kStallWidth);
      // A centre beyond the five stalls (reachable only by pausing through a
      // stage clear) is a request with no stall under him.
      const bool on_stall = s >= 0 && s < static_cast<double>(Door.size());
      if (on_stall && Door[static_cast<size_t>(s)] == 0 && Act >= 186) Act = 0;
    }
  }
  jouk();
  cpu();
  k.MY0.Left = static_cast<float>(static_cast<double>(k.MY0.Left) + Dx[0]);
  if (k.MY0.Left <= 0) k.MY0.Left = 0;
  if (static_cast<float>(k.MY0.Width + k.MY0.Left) >= Width()) {
    k.Timer1.Enabled = false;
    k.Timer2.Enabled = true;
  }
  show_slot(k.MY0, Pose);
  banner_trigger();
  HitsShown = Hits;
  Action = 0;
  conb();
  if (g_.m.Life <= 0) {
    k.Timer1.Enabled = false;
    k.Timer3.Enabled = true;
  }
}

void Form2::jouk() {
  const double phase = forms::Int(Act / 2.0);
  if (phase == 0) {
    Pose = stage::slot::man_back;  // stepping in
  } else if (phase == 1) {
    Pose = stage::slot::nothing;  // hidden; held here for as long as he stays
    Act = 2;
  } else if (phase == 3) {
    Pose = stage::slot::man_front;  // stepping out
  } else if (phase == 4 || phase == 9) {
    Pose = stage::slot::walk_right_1;
    Act = stage::kWalking;
  } else if (phase == 5 || phase == 6) {
    Dx[0] = static_cast<int16_t>(Dx[0] + 75);
    Pose = stage::slot::strike;
  } else if (phase == 7 || phase == 8) {
    Dx[0] = static_cast<int16_t>(Dx[0] - 75);
    Pose = stage::slot::strike;
  } else if (phase == 10 || phase == 11) {
    Dx[0] = static_cast<int16_t>(Dx[0] - 150);
    Pose = stage::slot::arms_out;
  } else if (phase == 12 || phase == 13) {
    Dx[0] = static_cast<int16_t>(Dx[0] - 70);
    Pose = stage::slot::arms_out;
  } else if (phase == 14) {
    Pose = stage::slot::walk_right_1;
    Act = 186;
  } else if (phase >= 93 && phase <= 98) {
    Pose = stage::alternate(Pose, stage::slot::walk_right_1, stage::slot::nothing);  // the blink
  } else if (phase == 99) {
    Pose = stage::slot::walk_right_1;
  } else {
    Hits = 0;
    if (Dx[0] != 0) Pose = stage::alternate(Pose, stage::slot::walk_right_1, stage::slot::walk_right_2);
  }
  if (Act < kActHold) Act = static_cast<int16_t>(Act + 1);
}
