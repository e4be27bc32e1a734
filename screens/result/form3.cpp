/*
 * Ties the result screen to the game's runtime and supplies its design, built once on first use.
 */
#include "screens/result/form3.h"

#include "screens/game.h"

Form3::Form3(Game& game) : DesignedScreen(game.rt), g_(game) {}

const forms::ScreenDesign& Form3::design() const {
  static const forms::ScreenDesign d{
      .name = "Form3", .caption = "エンガチョ（死語）扱い", .client_width = 4680, .client_height = 3360};
  return d;
}
