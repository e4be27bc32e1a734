// Timer2: the ten-step room scroll and the stage clear; Timer4: the next
// stage three seconds after the ending message.
#include "forms/numeric.h"
#include "game/screens/game.h"
#include "game/screens/stage/form2.h"
#include "game/screens/stage/stage_codes.h"
#include "lang/texts.h"

namespace {
constexpr int16_t kScrollSteps = 10;
// One tenth of the window less one tenth of the man, left, per step: ten
// steps carry a man whose right edge stood at the window's edge to its left.
float scrolled(float left, double window_width, double man_width) {
  return static_cast<float>((left - (1.0 / 10) * window_width) + man_width / 10);
}
}  // namespace

void Form2::Timer2_Timer() {
  if (!frame_gate(g_.m, g_.rt)) return;
  if (g_.m.Room < g_.m.RoomsPerStage)
    scroll_step();
  else
    stage_clear_tick();
}

void Form2::scroll_step() {
  Form2Controls& k = c();
  Module1& m = g_.m;
  k.MY0.Left = scrolled(k.MY0.Left, Width(), k.MY0.Width);
  ScrollSteps = static_cast<int16_t>(ScrollSteps - 1);
  for (int i = 0; i <= last_enemy(); ++i) {
    forms::Image& mon = k.MON[static_cast<size_t>(i)];
    mon.Left = scrolled(mon.Left, Width(), k.MY0.Width);
    if (static_cast<float>(mon.Left + mon.Width) <= 0) {
      EnemyPose[static_cast<size_t>(i)] = stage::slot::enemy_stride;  // its next walking frame
      const double r = g_.rt.Rnd();
      mon.Left = static_cast<float>(1000 * r + mon.Left + 3900);
      EnemyAct[static_cast<size_t>(i)] = stage::kWalking;
    }
  }
  if (ScrollSteps <= 0) {
    ScrollSteps = kScrollSteps;
    doo();
    k.Timer2.Enabled = false;
    k.Timer1.Enabled = true;
    m.Room = static_cast<int16_t>(m.Room + 1);
  }
  // The last room gets the goal item at the man's height.
  if (m.Room == m.RoomsPerStage) {
    k.boxs.Top = k.MY0.Top;
    show_slot(k.boxs, stage::slot::toilet_roll);
  }
}

void Form2::stage_clear_tick() {
  Form2Controls& k = c();
  Module1& m = g_.m;
  k.Label3.Caption = std::string(k.words("Form2.Label3.Caption")) + m.CrLf + forms::Str(m.Stage * 1000) +
                     std::string(k.words("Form2.Label3.points"));
  k.Label3.Visible = true;
  const double sevenths = m.Stage / 7.0;
  if (sevenths == forms::Int(sevenths)) {
    // The ending: the message covers the bonus, which is never paid, and the
    // game goes on from stage 8 when Timer4 reloads the screen.
    k.Label4.Visible = true;
    k.Timer2.Enabled = false;
    k.Timer4.Enabled = true;
    m.Stage = 8;
  }
  Fade = static_cast<int16_t>(Fade + 5);
  if (Fade < 90) return;
  // Through the saturating 32-bit conversion; the score never gets near 2^31.
  m.Score = forms::CLng(static_cast<double>(m.Score) + m.Stage * 1000);
  m.Stage = static_cast<int16_t>(m.Stage + 1);
  reload();
}

void Form2::Timer4_Timer() { reload(); }
