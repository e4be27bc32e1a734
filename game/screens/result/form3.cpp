#include "game/screens/result/form3.h"

#include <string>

#include "forms/numeric.h"
#include "game/screens/game.h"
#include "lang/texts.h"

Form3::Form3(Game& game) : DesignedScreen(game.rt), g_(game) {}

void Form3::on_load() { Form_Load(); }

void Form3::on_timer(const forms::ControlId& id) {
  if (id.name == "Timer1") Timer1_Timer();
}

void Form3::on_click(const forms::ControlId& id) {
  if (id.name == "Command1") Command1_Click();
}

// The score is read once, here; joined to text it has no leading blank.
void Form3::Form_Load() {
  PulseTick = 0;
  c().Text1.Text = std::string(c().words("Form3.Text1.points")) + std::to_string(g_.m.Score);
}

// Both words stretch downwards together; the wrap at 360 is not a whole
// swing, so the height jumps there.
void Form3::Timer1_Timer() {
  if (!frame_gate(g_.m, g_.rt)) return;
  ++PulseTick;
  for (auto& word : c().Image1) {
    const double h = forms::Sin(static_cast<double>(PulseTick) / 15.0) * 600.0 + 1200.0;
    word.Height = static_cast<float>(h);
  }
  if (PulseTick >= 360) PulseTick = 0;
}

void Form3::Command1_Click() { g_.rt.End(); }
