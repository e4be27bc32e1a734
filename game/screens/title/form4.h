// The title screen: the game's name, the help hint and the difficulty choice.
// Its design is form4_design.h.
#pragma once

#include <cstdint>

#include "game/screens/title/form4_design.h"

struct Game;

class Form4 final : public forms::DesignedScreen<Form4Design> {
 public:
  explicit Form4(Game& game);

 protected:
  void on_click(const forms::ControlId& id) override;

 private:
  void Command1_Click(int16_t Index);

  Game& g_;
};
