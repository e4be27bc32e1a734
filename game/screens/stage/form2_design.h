// The stage screen's design: its window, every control with its place, size,
// colours, fonts, captions and pictures as the screen loads it, their
// stacking, its variables and the lists the runtime, the renderer and the
// dump walk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "forms/controls.h"
#include "forms/numeric.h"
#include "forms/screen.h"
#include "game/assets/catalogue.h"
#include "game/screens/stage/stage_codes.h"
#include "lang/texts.h"

// The design is aligned by hand, property by property.
// clang-format off
namespace stage_design {

inline forms::Image enemy(float left) {
  return forms::Image{.Left = left, .Top = 1800, .Width = 720, .Height = 720,
                      .Picture = &assets::picture("enemy_stand")};
}

inline forms::Image door(float left) {
  return forms::Image{.Left = left, .Top = 240, .Width = 840, .Height = 2415,
                      .Picture = &assets::picture("door_crossed")};
}

// Picture slot n: a bordered image below the client area, in two rows of
// eight, whose picture the poses and doors take (stage_codes.h names them).
inline forms::Image sprite_slot(int n, const char* picture) {
  const float left = static_cast<float>(120 + 480 * (n % 8));
  const float top = n < 8 ? 2880.0f : 3360.0f;
  return forms::Image{.Left = left, .Top = top, .Width = 495, .Height = 495,
                      .Picture = picture ? &assets::picture(picture) : nullptr,
                      .BorderStyle = forms::Border::single};
}

inline forms::Font mincho(float size) { return {.Name = "ＭＳ 明朝", .Size = size, .Bold = true}; }

}  // namespace stage_design

struct Form2Controls {
  const lang::Words& words;  // the run's language, which the captions are read from
  forms::Timer Timer4{.Enabled = false, .Interval = 3000};
  forms::Timer Timer3{.Enabled = false, .Interval = 500};
  forms::Timer Timer2{.Enabled = false, .Interval = 50};
  forms::Timer Timer1{.Enabled = true, .Interval = 10};
  forms::Label Label4{
      .Left = 120, .Top = 1080, .Width = 3975, .Height = 855, .Visible = false,
      .Caption = words("Form2.Label4.Caption"),
      .BackColor = forms::RGB(0, 64, 0), .ForeColor = forms::RGB(255, 255, 255),
      .BorderStyle = forms::Border::single, .Alignment = forms::Align::center,
      .Font = stage_design::mincho(12)};
  forms::Label Label3{.Left = 720, .Top = 1200, .Width = 2655, .Height = 615, .Visible = false,
                      .Caption = words("Form2.Label3.Caption"), .BackColor = forms::RGB(0, 0, 64),
                      .ForeColor = forms::RGB(255, 255, 255),
                      .BorderStyle = forms::Border::single, .Alignment = forms::Align::center,
                      .Font = stage_design::mincho(11.25f)};
  forms::Shape Shape1{.Left = 0, .Top = -120, .Width = 4215, .Height = 2775, .Visible = false,
                      .Filled = true, .Outlined = false, .DrawMode = 14};
  forms::Label Label2{.Left = 0, .Top = 720, .Width = 4215, .Height = 255,
                      .Caption = words("Form2.Label2.Caption"),
                      .BackColor = forms::RGB(192, 192, 255), .ForeColor = 0,
                      .BorderStyle = forms::Border::single};
  forms::Label coo{.Left = 1440, .Top = 960, .Width = 1170, .Height = 240, .Caption = words("Form2.coo.Caption"),
                   .ForeColor = forms::RGB(192, 0, 0), .Transparent = true,
                   .Alignment = forms::Align::center, .Font = stage_design::mincho(12)};
  std::array<forms::Image, 9> MON{
      stage_design::enemy(5760), stage_design::enemy(6600), stage_design::enemy(6240),
      stage_design::enemy(6960), stage_design::enemy(7320), stage_design::enemy(7200),
      stage_design::enemy(6840), stage_design::enemy(6360), stage_design::enemy(7560)};
  forms::Label Label1{.Left = 0, .Top = 240, .Width = 4215, .Height = 495,
                      .Caption = words("Form2.Label1.Caption"),
                      .BackColor = forms::RGB(255, 255, 0), .ForeColor = 0,
                      .BorderStyle = forms::Border::single};
  forms::Image MY0{.Left = 3600, .Top = 1800, .Width = 720, .Height = 720,
                   .Picture = &assets::picture("man_walk_right_1")};
  forms::Image boxs{.Left = 3360, .Top = 840, .Width = 720, .Height = 720,
                    .Picture = &assets::picture("go_sign"), .Stretch = false};
  // Caption and background come from HYO before the screen is first drawn.
  forms::Label Lab{.Left = 0, .Top = 0, .Width = 4215, .Height = 255, .BackColor = 0,
                   .ForeColor = forms::RGB(255, 255, 255), .BorderStyle = forms::Border::single,
                   .Font = {.Name = "ＭＳ ゴシック", .Size = 9, .Bold = true}};
  std::array<forms::Image, 5> KKKK{stage_design::door(0), stage_design::door(840),
                                   stage_design::door(1680), stage_design::door(2520),
                                   stage_design::door(3360)};
  std::array<forms::Image, stage::slot::count> sd{
      stage_design::sprite_slot(0, "man_walk_right_1"), stage_design::sprite_slot(1, "man_walk_right_2"),
      stage_design::sprite_slot(2, "man_strike"),       stage_design::sprite_slot(3, "man_arms_out"),
      stage_design::sprite_slot(4, "enemy_stride"),     stage_design::sprite_slot(5, "enemy_stand"),
      stage_design::sprite_slot(6, "enemy_reel"),       stage_design::sprite_slot(7, "blaze_face"),
      stage_design::sprite_slot(8, "door_plain"),       stage_design::sprite_slot(9, "door_crossed"),
      stage_design::sprite_slot(10, nullptr),           stage_design::sprite_slot(11, "man_back"),
      stage_design::sprite_slot(12, "man_front"),       stage_design::sprite_slot(13, "toilet_roll")};

  template <typename V>
  void visit(V&& v) {
    v("Timer4", Timer4);
    v("Timer3", Timer3);
    v("Timer2", Timer2);
    v("Timer1", Timer1);
    v("Label4", Label4);
    v("Label3", Label3);
    v("Shape1", Shape1);
    v("Label2", Label2);
    v("coo", coo);
    v("MON", MON);
    v("Label1", Label1);
    v("MY0", MY0);
    v("boxs", boxs);
    v("Lab", Lab);
    v("KKKK", KKKK);
    v("sd", sd);
  }
};

// The screen's variables. They belong to the screen object, so they outlive
// an unload: the next stage starts from what this one left, except for what
// Load sets.
struct Form2Vars {
  int16_t ScrollSteps = 0;
  int16_t DirKey = 0;
  int16_t Action = 0;
  int16_t MousePrev = 0;
  std::array<int16_t, 5> Door{};
  int16_t Pose = 0;
  int16_t Fade = 0;
  int16_t Act = 0;
  int16_t Hits = 0;
  int16_t HitsShown = 0;
  int16_t Banner = 0;
  std::array<int16_t, 9> EnemyAct{};
  std::array<int16_t, 9> EnemyPose{};
  std::array<int16_t, 10> Dx{};

  template <typename V>
  void visit(V&& v) const {
    v("ScrollSteps", ScrollSteps);
    v("DirKey", DirKey);
    v("Action", Action);
    v("MousePrev", MousePrev);
    v("Door", Door);
    v("Pose", Pose);
    v("Fade", Fade);
    v("Act", Act);
    v("Hits", Hits);
    v("HitsShown", HitsShown);
    v("Banner", Banner);
    v("EnemyAct", EnemyAct);
    v("EnemyPose", EnemyPose);
    v("Dx", Dx);
  }
};

struct Form2Design {
  using Controls = Form2Controls;
  using Vars = Form2Vars;
  static const forms::ScreenDesign& window() {
    static const forms::ScreenDesign d{.name = "Form2", .caption = lang::Key("Form2.Caption"),
                                       .client_width = 4185, .client_height = 2625,
                                       .BackColor = forms::RGB(128, 128, 128)};
    return d;
  }
  // Front to back: the veil over all but the bonus and ending texts, the
  // banner over every enemy, a higher enemy in front of a lower one, all of
  // them in front of the man, and the doors at the back.
  static constexpr forms::ControlId stacking[] = {
      {"Label4"}, {"Label3"}, {"Shape1"}, {"Label2"}, {"coo"},     {"MON", 8},  {"MON", 7},
      {"MON", 6}, {"MON", 5}, {"Label1"}, {"MON", 4}, {"MON", 3},  {"MON", 2},  {"MON", 1},
      {"MON", 0}, {"MY0"},    {"boxs"},   {"Lab"},    {"KKKK", 4}, {"KKKK", 3}, {"KKKK", 2},
      {"KKKK", 1}, {"KKKK", 0}};
};
// clang-format on
