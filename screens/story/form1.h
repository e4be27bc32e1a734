// The story screen: the scripted cartoon before the first stage and the
// blinds that close it into the stage screen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "assets/catalogue.h"
#include "core/forms/screen.h"

// A forward declaration is enough, since this header only refers to Game by reference.
struct Game;

// The design is aligned by hand, property by property.
// clang-format off
namespace story_design {
// A sprite holder: a bordered image below the client area, never moved.
inline forms::Image holder(float left, float top, std::string_view picture, float size = 495) {
  // `size` sets both sides, so a holder's frame is square.
  return forms::Image{.Left = left, .Top = top, .Width = size, .Height = size,
                      .Picture = &assets::picture(picture), .BorderStyle = forms::Border::single};
}
}  // namespace story_design

struct Form1Controls {
  forms::Button Command1{.Left = 3000, .Top = 120, .Width = 1455, .Height = 255, .Caption = "Skip"};
  // The script's timer is enabled from the start and the blinds' timer is not, so the blinds stand
  // still until Timer2 is switched on.
  forms::Timer Timer1{.Enabled = true, .Interval = 15};
  forms::Timer Timer2{.Enabled = false, .Interval = 100};
  // Hidden at first, like the balloon aa00: draw_image returns at once for either until Visible is
  // set.
  forms::Image Image1{.Left = 3360, .Top = 600, .Width = 1080, .Height = 1080, .Visible = false,
                      .Picture = &assets::picture("go_sign")};
  // Starts almost wholly off the right edge: the client area is 4635 twips wide, so at most 75
  // twips, 5 pixels at scale 1, can show.
  forms::Image sds{.Left = 4560, .Top = 1920, .Width = 1425, .Height = 1440,
                   .Picture = &assets::picture("enemy_stride")};
  forms::Image aa00{.Left = 1320, .Top = 1080, .Width = 975, .Height = 975, .Visible = false,
                    .Picture = &assets::picture("roll_balloon")};
  // Holders in a row stand 480 twips apart but are 495 wide, so neighbours overlap by 15 twips,
  // one pixel at scale 1, the width of their border. Both rows start beyond the client height of
  // 3510 twips.
  std::array<forms::Image, 12> sd{
      story_design::holder(0, 3840, "man_walk_left_1", 500),
      story_design::holder(480, 3840, "man_walk_left_2"),
      story_design::holder(960, 3840, "man_squat"),
      story_design::holder(1440, 3840, "man_sit_alarmed"),
      story_design::holder(1920, 3840, "man_sit_squint"),
      story_design::holder(2400, 3840, "man_sit_wide_eyed"),
      story_design::holder(2880, 3840, "man_walk_right_1"),
      story_design::holder(3360, 3840, "man_walk_right_2"),
      story_design::holder(0, 4320, "man_strike"),
      story_design::holder(480, 4320, "man_arms_out"),
      story_design::holder(960, 4320, "enemy_stride"),
      story_design::holder(1440, 4320, "enemy_stand")};
  forms::Image aa{.Left = 3360, .Top = 1920, .Width = 1320, .Height = 1440,
                  .Picture = &assets::picture("man_walk_left_1")};

  // form1.cpp spells these same names in on_timer, on_click and its stacking table; a control
  // renamed here must be renamed there too.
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
// clang-format on

class Form1 final : public forms::DesignedScreen<Form1Controls> {
 public:
  // Reads game.rt for the base class, so Game's rt must be constructed before this screen.
  explicit Form1(Game& game);
  const forms::ScreenDesign& design() const override;
  // Leaves out Command1, since buttons are drawn after the windowless controls, and the sd
  // holders, which lie below the client area.
  std::span<const forms::ControlId> stacking() const override;
  void dump_vars(forms::VarSink& sink) const override;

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
  // The script's position. Skip only writes 440 here and leaves any change of screen to the
  // script.
  int32_t StoryTick = 0;
  int16_t HeroPose = 0;
  int16_t HeroDx = 0;
  int16_t HeroDy = 0;
  int16_t ActorPose = 0;
  int16_t ActorDx = 0;
  int16_t BobOffset = 0;
  // dump_vars lists this and the state fields above one by one, so a new field shows up there only
  // when added by hand.
  int16_t BlindsOffset = 0;
};
