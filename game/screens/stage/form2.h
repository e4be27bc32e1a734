// The stage screen: the game itself. A man walks right along five stalls
// while enemies come in from the right; rooms scroll by, stages are cleared,
// and the last life lost fades the stage out into the result screen.
//
// The handlers are split by concern: setup.cpp (Load, HYO, doo), input.cpp
// (KeyDown, Label1 mouse, Label2_Click), main_loop.cpp (Timer1, jouk),
// enemies.cpp (cpu), banner.cpp (the banner trigger and conb), rooms.cpp
// (Timer2, Timer4) and fade.cpp (Timer3). Its design, variables included,
// is form2_design.h.
#pragma once

#include <cstdint>

#include "game/screens/stage/form2_design.h"

struct Game;

class Form2 final : public forms::DesignedScreen<Form2Design> {
 public:
  explicit Form2(Game& game);

  // The screen's procedures, callable one at a time so their rules can be
  // checked in isolation; the handlers below are what the game runs.
  void HYO();
  void doo();
  void jouk();
  void cpu();
  void conb();

 protected:
  void on_load() override;
  void on_timer(const forms::ControlId& id) override;
  void on_click(const forms::ControlId& id) override;
  void on_mouse_down(const forms::ControlId& id, int16_t button, int16_t shift, float x, float y) override;
  void on_mouse_move(const forms::ControlId& id, int16_t button, int16_t shift, float x, float y) override;
  void on_key_down(int16_t key, int16_t shift) override;

 private:
  // setup.cpp
  void Form_Load();
  // input.cpp
  void Form_KeyDown(int16_t key);
  void Label1_MouseDown(int16_t button);
  void Label1_MouseMove(float x);
  void Label2_Click();
  // main_loop.cpp
  void Timer1_Timer();
  // enemies.cpp
  void step_enemy(int i);
  // banner.cpp
  void banner_trigger();
  // rooms.cpp
  void Timer2_Timer();
  void scroll_step();
  void stage_clear_tick();
  void Timer4_Timer();
  // fade.cpp
  void Timer3_Timer();

  // Enemies 0..EnemyTop take part.
  int last_enemy() const;
  // Shows sprite slot n on an image: it takes the picture of sd(n).
  void show_slot(forms::Image& image, int16_t n);
  // Unloads the stage screen and shows it again for the next stage.
  void reload();

  Game& g_;
};
