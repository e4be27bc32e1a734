// The title screen: the game's name, the help hint and the difficulty choice.
#pragma once

#include <array>

#include "core/forms/screen.h"

struct Game;

// The design is aligned by hand, property by property.
// clang-format off
struct Form4Controls {
  // With both WordWrap and AutoSize set, draw_label clips the text at the frame's bottom, not the
  // label's. Size 75 gives 75 * 20 / 15 = 100 pixels per em at scale 1.
  forms::Label Label1{.Left = 0, .Top = 0, .Width = 4755, .Height = 2880,
                      .Caption = "ZAPPOLO!!", .ForeColor = 0xFFFFFF, .Transparent = true,
                      .Alignment = forms::Align::center, .WordWrap = true, .AutoSize = true,
                      .Font = {.Name = "Courier", .Size = 75, .Bold = false}};
  // The position in the array is the difficulty: on_click sets EnemyTop to 4 for index 0 and to 8
  // for index 1, so swapping the entries swaps their effect.
  std::array<forms::Button, 2> Command1{
      forms::Button{.Left = 240, .Top = 2880, .Width = 1575, .Height = 255,
                    .Caption = "楽にはじめる", .TabIndex = 1},
      forms::Button{.Left = 2760, .Top = 2880, .Width = 1575, .Height = 255,
                    .Caption = "厳しくはじめる", .TabIndex = 2}};
  // At scale 1 the border leaves 15 of the 17 pixel rows for a 13-pixel font.
  forms::Label Label2{.Left = 120, .Top = 3120, .Width = 4335, .Height = 255,
                      .Caption = "ヘルプはＦ１を押すと出ます", .BackColor = 0x400000,
                      .ForeColor = 0xFFFFFF, .BorderStyle = forms::Border::single,
                      .Alignment = forms::Align::center,
                      .Font = {.Name = "ＭＳ 明朝", .Size = 9.75f, .Bold = true}};

  template <typename V>
  void visit(V&& v) {
    v("Label1", Label1);
    v("Command1", Command1);
    v("Label2", Label2);
  }
};
// clang-format on

class Form4 final : public forms::DesignedScreen<Form4Controls> {
 public:
  explicit Form4(Game& game);
  const forms::ScreenDesign& design() const override;
  // Lists only the labels; the buttons are drawn in front of them anyway.
  std::span<const forms::ControlId> stacking() const override;

 protected:
  void on_click(const forms::ControlId& id) override;

 private:
  Game& g_;
};
