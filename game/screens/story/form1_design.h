// The story screen's design: its window, its controls with their settings,
// their stacking, its variables and the lists the runtime, the renderer and
// the dump walk.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "forms/controls.h"
#include "forms/screen.h"
#include "game/assets/catalogue.h"
#include "lang/texts.h"

// The design is aligned by hand, property by property.
// clang-format off
namespace story_design {
// A bordered sprite image below the client area, never moved: the script
// copies its picture onto the actors.
inline forms::Image bordered_sprite(float left, float top, std::string_view picture, float size = 495) {
  return forms::Image{.Left = left, .Top = top, .Width = size, .Height = size,
                      .Picture = &assets::picture(picture), .BorderStyle = forms::Border::single};
}
}  // namespace story_design

struct Form1Controls {
  const lang::Words& words;  // the run's language, which the captions are read from
  forms::Button Command1{.Left = 3000, .Top = 120, .Width = 1455, .Height = 255, .Caption = words("Form1.Command1.Caption")};
  forms::Timer Timer1{.Enabled = true, .Interval = 15};
  forms::Timer Timer2{.Enabled = false, .Interval = 100};
  forms::Image Image1{.Left = 3360, .Top = 600, .Width = 1080, .Height = 1080, .Visible = false,
                      .Picture = &assets::picture("go_sign")};
  forms::Image sds{.Left = 4560, .Top = 1920, .Width = 1425, .Height = 1440,
                   .Picture = &assets::picture("enemy_stride")};
  forms::Image aa00{.Left = 1320, .Top = 1080, .Width = 975, .Height = 975, .Visible = false,
                    .Picture = &assets::picture("roll_balloon")};
  std::array<forms::Image, 12> sd{
      story_design::bordered_sprite(0, 3840, "man_walk_left_1", 500),
      story_design::bordered_sprite(480, 3840, "man_walk_left_2"),
      story_design::bordered_sprite(960, 3840, "man_squat"),
      story_design::bordered_sprite(1440, 3840, "man_sit_alarmed"),
      story_design::bordered_sprite(1920, 3840, "man_sit_squint"),
      story_design::bordered_sprite(2400, 3840, "man_sit_wide_eyed"),
      story_design::bordered_sprite(2880, 3840, "man_walk_right_1"),
      story_design::bordered_sprite(3360, 3840, "man_walk_right_2"),
      story_design::bordered_sprite(0, 4320, "man_strike"),
      story_design::bordered_sprite(480, 4320, "man_arms_out"),
      story_design::bordered_sprite(960, 4320, "enemy_stride"),
      story_design::bordered_sprite(1440, 4320, "enemy_stand")};
  forms::Image aa{.Left = 3360, .Top = 1920, .Width = 1320, .Height = 1440,
                  .Picture = &assets::picture("man_walk_left_1")};

  template <typename V>
  void visit(V&& v) {
    v("Command1", Command1);
    v("Timer1", Timer1);
    v("Timer2", Timer2);
    v("Image1", Image1);
    v("sds", sds);
    v("aa00", aa00);
    v("sd", sd);
    v("aa", aa);
  }
};

struct Form1Vars {
  int32_t StoryTick = 0;
  int16_t HeroPose = 0;
  int16_t HeroDx = 0;
  int16_t HeroDy = 0;
  int16_t ActorPose = 0;
  int16_t ActorDx = 0;
  int16_t BobOffset = 0;
  int16_t BlindsOffset = 0;

  template <typename V>
  void visit(V&& v) const {
    v("StoryTick", StoryTick);
    v("HeroPose", HeroPose);
    v("HeroDx", HeroDx);
    v("HeroDy", HeroDy);
    v("ActorPose", ActorPose);
    v("ActorDx", ActorDx);
    v("BobOffset", BobOffset);
    v("BlindsOffset", BlindsOffset);
  }
};

struct Form1Design {
  using Controls = Form1Controls;
  using Vars = Form1Vars;
  static const forms::ScreenDesign& window() {
    // BackColor stays the default: the application workspace colour.
    static const forms::ScreenDesign d{.name = "Form1", .caption = lang::Key("Form1.Caption"),
                                       .client_width = 4635, .client_height = 3510,
                                       .picture = &assets::picture("story_backdrop")};
    return d;
  }
  // Front to back: the walking hero passes behind the enemy, the balloon and the sign.
  static constexpr forms::ControlId stacking[] = {{"Image1"}, {"sds"}, {"aa00"}, {"aa"}};
};
// clang-format on
