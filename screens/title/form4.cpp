#include "screens/title/form4.h"

#include "assets/catalogue.h"
#include "core/forms/numeric.h"
#include "screens/game.h"

namespace {
constexpr forms::ControlId kStacking[] = {{"Label2"}, {"Label1"}};
}

Form4::Form4(Game& game) : DesignedScreen(game.rt), g_(game) {}

const forms::ScreenDesign& Form4::design() const {
  static const forms::ScreenDesign d{.name = "Form4",
                                     .caption = "ZAPPOLO!",
                                     .client_width = 4680,
                                     .client_height = 3465,
                                     .BackColor = forms::RGB(0, 128, 0),
                                     .icon = &assets::picture("title_icon")};
  return d;
}

std::span<const forms::ControlId> Form4::stacking() const { return kStacking; }

// Either button records the difficulty (the index of the last enemy in play)
// and hands over to the story: this screen is gone before that one shows.
void Form4::on_click(const forms::ControlId& id) {
  if (id.name != "Command1") return;
  if (id.index == 0) g_.m.EnemyTop = 4;
  if (id.index == 1) g_.m.EnemyTop = 8;
  rt().Unload(*this);
  rt().Show(g_.form1);
}
