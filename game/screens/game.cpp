#include "game/screens/game.h"

Game::Game(forms::Clock& clock, uint32_t seed_mix, const lang::Words& words)
    : rt(clock, seed_mix, words), form4(*this), form1(*this), form2(*this), form3(*this) {
  // Registration order: the order screens' timers fire in at the same
  // instant. The named timers are those whose handlers pass the frame gate.
  rt.add(form4);
  rt.add(form1, {"Timer1"});
  rt.add(form2, {"Timer1", "Timer2", "Timer3"});
  rt.add(form3, {"Timer1"});
  rt.set_gate(frame_gate_rule);
}

void Game::start() { rt.Show(form4); }
