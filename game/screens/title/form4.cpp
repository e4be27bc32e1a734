#include "game/screens/title/form4.h"

#include "game/screens/game.h"

Form4::Form4(Game& game) : DesignedScreen(game.rt), g_(game) {}

void Form4::on_click(const forms::ControlId& id) {
  if (id.name == "Command1") Command1_Click(static_cast<int16_t>(id.index));
}

// Either button records the difficulty (the index of the last enemy in play)
// and hands over to the story: this screen is gone before that one shows.
void Form4::Command1_Click(int16_t Index) {
  if (Index == 0) g_.m.EnemyTop = 4;
  if (Index == 1) g_.m.EnemyTop = 8;
  rt().Unload(*this);
  rt().Show(g_.form1);
}
