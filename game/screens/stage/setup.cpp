// Preparing a stage: Load, the door roll doo and the status line HYO.
#include <algorithm>
#include <charconv>
#include <string>

#include "forms/numeric.h"
#include "game/screens/game.h"
#include "game/screens/stage/form2.h"
#include "game/screens/stage/stage_codes.h"
#include "lang/texts.h"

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
  // Written in place, since the status line is rewritten at every step: the
  // caption keeps its storage and a step allocates nothing.
  std::string& line = c().Lab.Caption;
  line.clear();
  const auto number = [&line](long long n) {
    char digits[24];
    line.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  };
  // At most the first five digits, padded with zeros in front to five.
  char digits[24];
  const long long score = m.Score < 0 ? -static_cast<long long>(m.Score) : m.Score;
  const auto all = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, score).ptr - digits);
  const size_t kept = std::min<size_t>(all, 5);
  line += c().words("Form2.Lab.score").view();
  line.append(5 - kept, '0');
  line.append(digits, kept);
  line += c().words("Form2.Lab.life").view();
  number(m.Life);
  line += "/";
  number(m.LifeMax);
  line += c().words("Form2.Lab.stage").view();
  number(m.Stage);
  line += "-";
  number(m.Room);
  line += "/";
  number(m.RoomsPerStage);
  const double red = static_cast<double>(m.LifeMax - m.Life) / m.LifeMax * 255;
  c().Lab.BackColor = forms::RGB(forms::CInt(red), 0, 0);
}
