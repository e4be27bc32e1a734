// The result screen's design: its window, its controls with their settings,
// their stacking, its variables and the lists the runtime, the renderer and
// the dump walk.
#pragma once

#include <array>
#include <cstdint>

#include "forms/controls.h"
#include "forms/numeric.h"
#include "forms/screen.h"
#include "game/assets/catalogue.h"
#include "lang/texts.h"

// The design is aligned by hand, property by property.
// clang-format off
// Label1, which the stacking names inside Command1's rectangle, is left out:
// it is never visible and no place or caption is given for it.
struct Form3Controls {
  const lang::Words& words;  // the run's language, which the captions are read from
  forms::TextBox Text1{.Left = 1200, .Top = 120, .Width = 2295, .Height = 270, .Locked = true,
                       .TabIndex = 1};
  forms::Timer Timer1{.Enabled = true, .Interval = 1};
  forms::Button Command1{.Left = 480, .Top = 2880, .Width = 3615, .Height = 375,
                         .Caption = words("Form3.Command1.Caption"), .TabIndex = 0};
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

struct Form3Vars {
  int32_t PulseTick = 0;  // gated ticks of the words' swing

  template <typename V>
  void visit(V&& v) const {
    v("PulseTick", PulseTick);
  }
};

struct Form3Design {
  using Controls = Form3Controls;
  using Vars = Form3Vars;
  static const forms::ScreenDesign& window() {
    static const forms::ScreenDesign d{.name = "Form3", .caption = lang::Key("Form3.Caption"),
                                       .client_width = 4680, .client_height = 3360,
                                       .BackColor = forms::RGB(0, 0, 0)};
    return d;
  }
  // Front to back: grown taller, the words reach down over the fallen man.
  static constexpr forms::ControlId stacking[] = {{"Image1", 1}, {"Image1", 0}, {"Image2"}};
};
// clang-format on
