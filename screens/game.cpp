#include "screens/game.h"

Game::Game(forms::Clock& clock, uint32_t seed_mix)
    : rt(clock, seed_mix), form4(*this), form1(*this), form2(*this), form3(*this) {
  // Registration order: the order screens' timers fire in at the same instant.
  rt.add(form4);
  rt.add(form1);
  rt.add(form2);
  rt.add(form3);
}

void Game::start() { rt.Show(form4); }
