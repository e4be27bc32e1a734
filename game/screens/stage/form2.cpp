/*
 * Routes the stage screen's events to their handlers by control name, ignoring names without a
 * branch, and holds small helpers the handlers share.
 */
#include "game/screens/stage/form2.h"

#include <algorithm>

#include "forms/numeric.h"
#include "game/screens/game.h"

Form2::Form2(Game& game) : DesignedScreen(game.rt), g_(game) {}

void Form2::on_load() { Form_Load(); }

void Form2::on_timer(const forms::ControlId& id) {
  if (id.name == "Timer1") Timer1_Timer();
  if (id.name == "Timer2") Timer2_Timer();
  if (id.name == "Timer3") Timer3_Timer();
  if (id.name == "Timer4") Timer4_Timer();
}

void Form2::on_click(const forms::ControlId& id) {
  if (id.name == "Label2") Label2_Click();
}

void Form2::on_mouse_down(const forms::ControlId& id, int16_t button, int16_t, float, float) {
  if (id.name == "Label1") Label1_MouseDown(button);
}

void Form2::on_mouse_move(const forms::ControlId& id, int16_t, int16_t, float x, float) {
  if (id.name == "Label1") Label1_MouseMove(x);
}

void Form2::on_key_down(int16_t key, int16_t) { Form_KeyDown(key); }

// EnemyTop is 4 or 8 in play; the bound keeps any other value inside MON.
int Form2::last_enemy() const {
  // This is a last index, not a count: with nine enemies 12 becomes 8, while -5 becomes -1, so the
  // loop in cpu steps nobody.
  return std::clamp<int>(g_.m.EnemyTop, -1, static_cast<int>(EnemyAct.size()) - 1);
}

void Form2::show_slot(forms::Image& image, int16_t n) { image.Picture = c().sd.at(n).Picture; }

// Unload comes first so that Show loads the screen afresh; variables that Load does not set carry
// over.
void Form2::reload() {
  g_.rt.Unload(*this);
  g_.rt.Show(*this);
}
