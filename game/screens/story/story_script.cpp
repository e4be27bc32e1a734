// The script: one gated tick of Timer1 plays one tick of the story table.
#include <cstdlib>

#include "forms/numeric.h"
#include "game/screens/game.h"
#include "game/screens/story/form1.h"

namespace {
// The enemy's two frames are sd(10) and sd(11); the hero's are sd(0) to sd(7).
constexpr int kActorFirstSlot = 10;
int16_t flip(int v, int around) { return static_cast<int16_t>(std::abs(v - around)); }
}  // namespace

void Form1::Timer1_Timer() {
  if (!frame_gate(g_.m, g_.rt)) return;
  auto& k = c();
  HeroDx = 0;
  HeroDy = 0;
  ActorDx = 0;
  apply_scene(static_cast<int32_t>(forms::Int(StoryTick / 10.0)));
  // These steps run on every gated tick, the one that stops the script too.
  ++StoryTick;
  ActorPose = flip(ActorPose, 1);
  k.aa.Move(static_cast<float>(static_cast<double>(k.aa.Left) + HeroDx),
            static_cast<float>(static_cast<double>(k.aa.Top) + HeroDy));
  k.sds.Left = static_cast<float>(static_cast<double>(k.sds.Left) + ActorDx);
  k.sds.Picture = k.sd.at(static_cast<size_t>(ActorPose + kActorFirstSlot)).Picture;
  k.aa.Picture = k.sd.at(static_cast<size_t>(HeroPose)).Picture;
  k.aa00.Top = static_cast<float>(BobOffset + 1080);
  BobOffset = flip(BobOffset, 30);
}

// The story table: each scene lasts ten ticks; a row sets only what it names.
void Form1::apply_scene(int32_t scene) {
  auto& k = c();
  if (scene == 0) {
    HeroPose = 0;
  } else if (scene <= 5) {  // walks left, frames 1, 0, 1, 0, ...
    HeroPose = flip(HeroPose, 1);
    HeroDx = -50;
  } else if (scene == 6) {  // seated pose, edging left
    HeroPose = 3;
    HeroDx = -10;
  } else if (scene <= 9) {  // up and left
    HeroPose = 3;
    HeroDx = -10;
    HeroDy = -50;
  } else if (scene <= 12) {  // down and left, back to his first height
    HeroPose = 3;
    HeroDx = -10;
    HeroDy = 50;
  } else if (scene <= 15) {
    HeroPose = 4;
  } else if (scene <= 18) {
    HeroPose = 5;
  } else if (scene <= 25) {  // the enemy strides in; the balloon shows
    ActorDx = -30;
    k.aa00.Visible = true;
  } else if (scene <= 32) {  // the sign blinks every tick
    k.Image1.Visible = !k.Image1.Visible;
  } else if (scene <= 38) {  // facing right, stepping back; the balloon is gone
    HeroPose = 6;
    HeroDx = -5;
    k.aa00.Visible = false;
  } else if (scene <= 43) {  // walks right, frames 7, 6, 7, 6, ...
    HeroPose = static_cast<int16_t>(flip(HeroPose, 7) + 6);
    HeroDx = 25;
  } else {  // scene 44: the script stops and the blinds begin
    k.Timer1.Enabled = false;
    k.Timer2.Enabled = true;
  }
}
