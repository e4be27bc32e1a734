// One run of the game: the runtime, Module1 and the four screens. Both front
// ends and the tests build one of these and drive it through the runtime.
#pragma once

#include <cstdint>

#include "forms/runtime.h"
#include "game/module1.h"
#include "game/screens/result/form3.h"
#include "game/screens/stage/form2.h"
#include "game/screens/story/form1.h"
#include "game/screens/title/form4.h"

struct Game {
  // `words`: the language the screens show, the design's unless a front end
  // was asked for another.
  Game(forms::Clock& clock, uint32_t seed_mix, const lang::Words& words = lang::kJapaneseWords);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Program start: the title screen is shown.
  void start();

  forms::Runtime rt;
  Module1 m;
  FrameGateRule frame_gate_rule{m};
  Form4 form4;
  Form1 form1;
  Form2 form2;
  Form3 form3;
};
