// The controls a screen design is made of. Plain values with the design's
// property names; positions are single-precision twips exactly as held. Each
// compares member by member, so the redraw tracker (render/damage.h)
// sees a change to any property, including one added later.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "forms/picture.h"

namespace forms {

enum class Border { none, single };
enum class Align { left, right, center };

struct Font {
  std::string Name;  // the design's face name, e.g. "ＭＳ 明朝"; empty: the default UI face
  float Size = 9;    // points; 1 pt = 20 twips
  bool Bold = false;
  bool operator==(const Font&) const = default;
};

struct Image {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  const forms::Picture* Picture = nullptr;  // nullptr shows nothing
  bool Stretch = true;                      // off: the picture at natural size
  Border BorderStyle = Border::none;
  // Move to a Left and Top.
  void Move(float left, float top) {
    Left = left;
    Top = top;
  }
  bool operator==(const Image&) const = default;
};

struct Label {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  std::string Caption;  // UTF-8; carriage return + line feed breaks the line
  int32_t BackColor = 0xFFFFFF;
  int32_t ForeColor = 0x000000;
  bool Transparent = false;  // BackStyle transparent: no background drawn
  Border BorderStyle = Border::none;
  Align Alignment = Align::left;
  bool WordWrap = true;
  bool AutoSize = false;  // with WordWrap: the height grows to fit the text
  forms::Font Font;
  bool operator==(const Label&) const = default;
};

enum class ShapeKind { rectangle };

struct Shape {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  int32_t FillColor = 0;
  bool Filled = true;     // FillStyle solid
  bool Outlined = false;  // BorderStyle: no outline in this game
  int DrawMode = 13;      // 13 copy pen; 14 merge pen not: fill | ~destination
  bool operator==(const Shape&) const = default;
};

struct TextBox {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  std::string Text;
  bool Locked = false;
  int TabIndex = 0;
  forms::Font Font;
  bool operator==(const TextBox&) const = default;
};

struct Button {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  int TabIndex = 0;
  forms::Font Font;
  bool operator==(const Button&) const = default;
};

struct Timer {
  bool Enabled = false;
  int Interval = 0;  // ms; 0 never fires
  // Kept by the runtime: whether the count runs and when it next falls due
  // (on the runtime's 64-bit clock).
  bool armed = false;
  uint64_t due = 0;
  bool operator==(const Timer&) const = default;
};

// Which control, by design name and array index (-1 for a single control).
struct ControlId {
  std::string_view name;
  int index = -1;
  bool operator==(const ControlId&) const = default;
  std::string text() const {
    return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
  }
};

using ControlPtr = std::variant<Image*, Label*, Shape*, TextBox*, Button*, Timer*>;

struct ControlRef {
  ControlId id;
  ControlPtr ptr;
};

// Collects a controls struct's members: each design's struct calls v(name, member)
// in declaration order; arrays expand to one entry per index.
template <typename Out>
struct ControlLister {
  Out& out;
  template <typename C>
  void operator()(std::string_view name, C& control) {
    out.push_back(ControlRef{ControlId{name, -1}, ControlPtr{&control}});
  }
  template <typename C, size_t N>
  void operator()(std::string_view name, std::array<C, N>& controls) {
    for (size_t i = 0; i < N; ++i)
      out.push_back(ControlRef{ControlId{name, static_cast<int>(i)}, ControlPtr{&controls[i]}});
  }
};

}  // namespace forms
