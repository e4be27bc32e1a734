// The title screen's design: its window, its controls with their settings,
// their stacking and the list the runtime, the renderer and the dump walk.
#pragma once

#include <array>

#include "forms/controls.h"
#include "forms/numeric.h"
#include "forms/screen.h"
#include "game/assets/catalogue.h"
#include "lang/texts.h"

// The design is aligned by hand, property by property.
// clang-format off
struct Form4Controls {
  const lang::Words& words;  // the run's language, which the captions are read from
  forms::Label Label1{.Left = 0, .Top = 0, .Width = 4755, .Height = 2880,
                      .Caption = words("Form4.Label1.Caption"), .ForeColor = 0xFFFFFF, .Transparent = true,
                      .Alignment = forms::Align::center, .WordWrap = true, .AutoSize = true,
                      .Font = {.Name = "Courier", .Size = 75, .Bold = false}};
  std::array<forms::Button, 2> Command1{
      forms::Button{.Left = 240, .Top = 2880, .Width = 1575, .Height = 255,
                    .Caption = words("Form4.Command1(0).Caption"), .TabIndex = 1},
      forms::Button{.Left = 2760, .Top = 2880, .Width = 1575, .Height = 255,
                    .Caption = words("Form4.Command1(1).Caption"), .TabIndex = 2}};
  forms::Label Label2{.Left = 120, .Top = 3120, .Width = 4335, .Height = 255,
                      .Caption = words("Form4.Label2.Caption"), .BackColor = 0x400000,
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

// The title keeps no variables of its own.
struct Form4Vars {
  template <typename V>
  void visit(V&&) const {}
};

struct Form4Design {
  using Controls = Form4Controls;
  using Vars = Form4Vars;
  static const forms::ScreenDesign& window() {
    static const forms::ScreenDesign d{.name = "Form4", .caption = lang::Key("Form4.Caption"),
                                       .client_width = 4680, .client_height = 3465,
                                       .BackColor = forms::RGB(0, 128, 0),
                                       .icon = &assets::picture("title_icon")};
    return d;
  }
  static constexpr forms::ControlId stacking[] = {{"Label2"}, {"Label1"}};
};
// clang-format on
