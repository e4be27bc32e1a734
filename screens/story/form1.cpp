#include "screens/story/form1.h"

#include "screens/game.h"

Form1::Form1(Game& game) : DesignedScreen(game.rt), g_(game) {}

const forms::ScreenDesign& Form1::design() const {
  static const forms::ScreenDesign d{
      .name = "Form1", .caption = "story", .client_width = 4635, .client_height = 3510};
  return d;
}

// Loading the story screen is the moment a new game begins.
void Form1::on_load() { game_start(g_.m, g_.rt); }
