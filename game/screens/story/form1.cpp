#include "game/screens/story/form1.h"

#include "game/screens/game.h"

Form1::Form1(Game& game) : DesignedScreen(game.rt), g_(game) {}

void Form1::on_load() { Form_Load(); }

void Form1::on_timer(const forms::ControlId& id) {
  if (id.name == "Timer1") Timer1_Timer();
  if (id.name == "Timer2") Timer2_Timer();
}

void Form1::on_click(const forms::ControlId& id) {
  if (id.name == "Command1") Command1_Click();
}

// Loading the story screen is the moment a new game begins.
void Form1::Form_Load() { game_start(g_.m, g_.rt); }

// Skip jumps to the last scene; the next gated tick stops the script where it is.
void Form1::Command1_Click() { StoryTick = 440; }
