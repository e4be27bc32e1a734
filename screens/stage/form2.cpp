#include "screens/stage/form2.h"

#include "screens/game.h"

Form2::Form2(Game& game) : DesignedScreen(game.rt), g_(game) {}

const forms::ScreenDesign& Form2::design() const {
  static const forms::ScreenDesign d{
      .name = "Form2", .caption = "ZAPPOLO", .client_width = 4185, .client_height = 2625};
  return d;
}
