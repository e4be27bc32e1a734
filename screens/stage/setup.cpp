// Preparing a stage: Load, the door roll doo and the status line HYO.
#include <string>

#include "core/forms/numeric.h"
#include "screens/game.h"
#include "screens/stage/form2.h"
#include "screens/stage/stage_codes.h"

void Form2::Form_Load() {
  Module1& m = g_.m;
  g_.rt.Randomize();
  m.Life = m.LifeMax;
  // The enemies take one step from whatever the previous stage left, before
  // the resets below restart them.
  cpu();
  m.Room = 0;
  m.RoomsPerStage = static_cast<int16_t>(m.Stage + 3);
  Act = stage::kWalking;
  Banner = stage::kBannerAtRest;
  Fade = 0;
  ScrollSteps = 10;
  c().coo.Left = -c().coo.Width;
  Pose = stage::slot::walk_right_1;
  for (int i = 0; i <= last_enemy(); ++i) EnemyAct[i] = stage::kWalking;
  HYO();
  doo();
}

void Form2::doo() {
  for (size_t i = 0; i < Door.size(); ++i) {
    const double r = g_.rt.Rnd();
    Door[i] = forms::Int(r * g_.m.DoorOdds) == 0 ? 1 : 0;
    show_slot(c().KKKK[i], static_cast<int16_t>(stage::slot::door_free + Door[i]));
  }
}

void Form2::HYO() {
  const Module1& m = g_.m;
  // At most the first five digits, padded with zeros in front to five.
  std::string digits = std::to_string(m.Score < 0 ? -static_cast<long long>(m.Score) : m.Score);
  digits = "00000" + digits.substr(0, 5);
  const std::string score = digits.substr(digits.size() - 5);
  c().Lab.Caption = "SCORE:" + score + " LIFE:" + std::to_string(m.Life) + "/" + std::to_string(m.LifeMax) +
                    " STAGE:" + std::to_string(m.Stage) + "-" + std::to_string(m.Room) + "/" +
                    std::to_string(m.RoomsPerStage);
  const double red = static_cast<double>(m.LifeMax - m.Life) / m.LifeMax * 255;
  c().Lab.BackColor = forms::RGB(forms::CInt(red), 0, 0);
}
