// The result screen: the points, the pulsing words and the quit button. Its
// design is form3_design.h.
#pragma once

#include "game/screens/result/form3_design.h"

struct Game;

class Form3 final : public forms::DesignedScreen<Form3Design> {
 public:
  explicit Form3(Game& game);

 protected:
  void on_load() override;
  void on_timer(const forms::ControlId& id) override;
  void on_click(const forms::ControlId& id) override;

 private:
  void Form_Load();
  void Timer1_Timer();
  void Command1_Click();

  Game& g_;
};
