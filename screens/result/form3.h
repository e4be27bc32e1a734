// The result screen: the points, the pulsing words and the quit button.
#pragma once

#include <array>
#include <cstdint>

#include "assets/catalogue.h"
#include "core/forms/screen.h"

struct Game;

// The design is aligned by hand, property by property.
// clang-format off
// Label1, which the stacking names inside Command1's rectangle, is left out:
// it is never visible and no place or caption is given for it.
struct Form3Controls {
  forms::TextBox Text1{.Left = 1200, .Top = 120, .Width = 2295, .Height = 270, .Locked = true,
                       .TabIndex = 1};
  forms::Timer Timer1{.Enabled = true, .Interval = 1};
  forms::Button Command1{.Left = 480, .Top = 2880, .Width = 3615, .Height = 375,
                         .Caption = "やめる", .TabIndex = 0};
  std::array<forms::Image, 2> Image1{
      forms::Image{.Left = 240, .Top = 480, .Width = 2040, .Height = 1200,
                   .Picture = &assets::picture("word_your")},
      forms::Image{.Left = 2400, .Top = 480, .Width = 2040, .Height = 1200,
                   .Picture = &assets::picture("word_died")}};
  forms::Image Image2{.Left = 1200, .Top = 1560, .Width = 2175, .Height = 1095,
                      .Picture = &assets::picture("man_fallen")};

  template <typename V>
  void visit(V&& v) {
    v("Text1", Text1);
    v("Timer1", Timer1);
    v("Command1", Command1);
    v("Image1", Image1);
    v("Image2", Image2);
  }
};
// clang-format on

class Form3 final : public forms::DesignedScreen<Form3Controls> {
 public:
  explicit Form3(Game& game);
  const forms::ScreenDesign& design() const override;
  std::span<const forms::ControlId> stacking() const override;
  void dump_vars(forms::VarSink& sink) const override;

 protected:
  void on_load() override;
  void on_timer(const forms::ControlId& id) override;
  void on_click(const forms::ControlId& id) override;

 private:
  void Form_Load();
  void Timer1_Timer();
  void Command1_Click();

  Game& g_;
  int32_t PulseTick = 0;
};
