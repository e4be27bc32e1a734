#include "screens/story/form1.h"

#include "screens/game.h"

namespace {
// Front to back: the walking hero passes behind the enemy, the balloon and the sign.
constexpr forms::ControlId kStacking[] = {{"Image1"}, {"sds"}, {"aa00"}, {"aa"}};
}  // namespace

Form1::Form1(Game& game) : DesignedScreen(game.rt), g_(game) {}

const forms::ScreenDesign& Form1::design() const {
  static const forms::ScreenDesign d{.name = "Form1",
                                     .caption = "story",
                                     .client_width = 4635,
                                     .client_height = 3510,
                                     // BackColor stays the default: the application workspace colour
                                     .picture = &assets::picture("story_backdrop")};
  return d;
}

std::span<const forms::ControlId> Form1::stacking() const { return kStacking; }

void Form1::dump_vars(forms::VarSink& sink) const {
  sink.var("StoryTick", StoryTick);
  sink.var("HeroPose", HeroPose);
  sink.var("HeroDx", HeroDx);
  sink.var("HeroDy", HeroDy);
  sink.var("ActorPose", ActorPose);
  sink.var("ActorDx", ActorDx);
  sink.var("BobOffset", BobOffset);
  sink.var("BlindsOffset", BlindsOffset);
}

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
