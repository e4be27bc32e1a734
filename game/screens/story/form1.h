// The story screen: the scripted cartoon before the first stage and the
// blinds that close it into the stage screen. Its design is form1_design.h.
#pragma once

#include <cstdint>

#include "game/screens/story/form1_design.h"

struct Game;

class Form1 final : public forms::DesignedScreen<Form1Design> {
 public:
  explicit Form1(Game& game);

 protected:
  void on_load() override;
  void on_timer(const forms::ControlId& id) override;
  void on_click(const forms::ControlId& id) override;

 private:
  void Form_Load();
  void Command1_Click();
  // One step of the script (story_script.cpp).
  void Timer1_Timer();
  void apply_scene(int32_t scene);
  // One step of the blinds (blinds.cpp).
  void Timer2_Timer();

  Game& g_;
};
