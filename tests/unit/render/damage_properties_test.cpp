// The redraw tracker notices a change to any property of any drawn control:
// each property of each kind is changed once and must mark the control for
// redrawing. The property lists are checked against the structs themselves,
// so a property added to a control fails here until it is listed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes.h"
#include "render/damage.h"

namespace {

// Converts to any member type: counts an aggregate's members by how many of
// these its braces take.
struct AnyMember {
  template <typename T>
  operator T() const;
};

template <typename T, typename... Taken>
constexpr size_t member_count() {
  if constexpr (requires { T{Taken{}..., AnyMember{}}; })
    return member_count<T, Taken..., AnyMember>();
  else
    return sizeof...(Taken);
}

template <typename C>
using Changes = std::vector<std::pair<std::string, std::function<void(C&)>>>;

forms::Picture other_picture() {
  return forms::Picture{.name = "other", .width = 2, .height = 2, .pixels = {0, 1, 2, 3}};
}

// Each change, made once to a fresh control on a tracked frame, must be
// reported as damage; an unchanged control must not be.
template <typename C>
void expect_every_change_redraws(const C& design, const Changes<C>& changes) {
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Bench b;
    C control = design;
    b.screen.add("Control", control);
    render::DamageTracker damage;
    const render::Rect whole{0, 0, 10, 10};
    ASSERT_EQ(damage.update(b.screen, 1, whole).size(), 1u);  // the first frame: all of it
    ASSERT_TRUE(damage.update(b.screen, 1, whole).empty());
    change(control);
    EXPECT_FALSE(damage.update(b.screen, 1, whole).empty());
  }
}

// A font's properties, as changes to the control that carries it.
template <typename C>
Changes<C> font_changes() {
  return {{"Font.Name", [](C& c) { c.Font.Name = "Courier"; }},
          {"Font.Size", [](C& c) { c.Font.Size += 1; }},
          {"Font.Bold", [](C& c) { c.Font.Bold = !c.Font.Bold; }}};
}

// Changes every control kind shares: place, size and visibility.
template <typename C>
Changes<C> place_changes() {
  return {{"Left", [](C& c) { c.Left += 15; }},
          {"Top", [](C& c) { c.Top += 15; }},
          {"Width", [](C& c) { c.Width += 15; }},
          {"Height", [](C& c) { c.Height += 15; }},
          {"Visible", [](C& c) { c.Visible = !c.Visible; }}};
}

template <typename C>
Changes<C> joined(Changes<C> a, const Changes<C>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DamageProperties, EveryFontPropertyIsListed) {
  EXPECT_EQ(font_changes<forms::Label>().size(), member_count<forms::Font>());
}

TEST(DamageProperties, EveryImagePropertyRedraws) {
  static const forms::Picture picture = other_picture();
  const Changes<forms::Image> own = {
      {"Picture", [](forms::Image& c) { c.Picture = &picture; }},
      {"Stretch", [](forms::Image& c) { c.Stretch = !c.Stretch; }},
      {"BorderStyle", [](forms::Image& c) { c.BorderStyle = forms::Border::single; }}};
  const auto changes = joined(place_changes<forms::Image>(), own);
  EXPECT_EQ(changes.size(), member_count<forms::Image>());
  expect_every_change_redraws(forms::Image{.Left = 15, .Top = 15, .Width = 60, .Height = 60}, changes);
}

TEST(DamageProperties, EveryLabelPropertyRedraws) {
  const Changes<forms::Label> own = {
      {"Caption", [](forms::Label& c) { c.Caption += "!"; }},
      {"BackColor", [](forms::Label& c) { c.BackColor ^= 1; }},
      {"ForeColor", [](forms::Label& c) { c.ForeColor ^= 1; }},
      {"Transparent", [](forms::Label& c) { c.Transparent = !c.Transparent; }},
      {"BorderStyle", [](forms::Label& c) { c.BorderStyle = forms::Border::single; }},
      {"Alignment", [](forms::Label& c) { c.Alignment = forms::Align::right; }},
      {"WordWrap", [](forms::Label& c) { c.WordWrap = !c.WordWrap; }},
      {"AutoSize", [](forms::Label& c) { c.AutoSize = !c.AutoSize; }}};
  const auto changes = joined(place_changes<forms::Label>(), own);
  EXPECT_EQ(changes.size() + 1, member_count<forms::Label>());  // and the Font
  expect_every_change_redraws(forms::Label{.Left = 15, .Top = 15, .Width = 60, .Height = 60, .Caption = "A"},
                              joined(changes, font_changes<forms::Label>()));
}

TEST(DamageProperties, EveryShapePropertyRedraws) {
  const Changes<forms::Shape> own = {{"FillColor", [](forms::Shape& c) { c.FillColor ^= 1; }},
                                     {"Filled", [](forms::Shape& c) { c.Filled = !c.Filled; }},
                                     {"Outlined", [](forms::Shape& c) { c.Outlined = !c.Outlined; }},
                                     {"DrawMode", [](forms::Shape& c) { c.DrawMode = 14; }}};
  const auto changes = joined(place_changes<forms::Shape>(), own);
  EXPECT_EQ(changes.size(), member_count<forms::Shape>());
  expect_every_change_redraws(forms::Shape{.Left = 15, .Top = 15, .Width = 60, .Height = 60}, changes);
}

TEST(DamageProperties, EveryTextBoxPropertyRedraws) {
  const Changes<forms::TextBox> own = {{"Text", [](forms::TextBox& c) { c.Text += "!"; }},
                                       {"Locked", [](forms::TextBox& c) { c.Locked = !c.Locked; }},
                                       {"TabIndex", [](forms::TextBox& c) { c.TabIndex += 1; }}};
  const auto changes = joined(place_changes<forms::TextBox>(), own);
  EXPECT_EQ(changes.size() + 1, member_count<forms::TextBox>());  // and the Font
  expect_every_change_redraws(forms::TextBox{.Left = 15, .Top = 15, .Width = 60, .Height = 60, .Text = "A"},
                              joined(changes, font_changes<forms::TextBox>()));
}

TEST(DamageProperties, EveryButtonPropertyRedraws) {
  const Changes<forms::Button> own = {{"Enabled", [](forms::Button& c) { c.Enabled = !c.Enabled; }},
                                      {"Caption", [](forms::Button& c) { c.Caption += "!"; }},
                                      {"TabIndex", [](forms::Button& c) { c.TabIndex += 1; }}};
  const auto changes = joined(place_changes<forms::Button>(), own);
  EXPECT_EQ(changes.size() + 1, member_count<forms::Button>());  // and the Font
  expect_every_change_redraws(forms::Button{.Left = 15, .Top = 15, .Width = 60, .Height = 60, .Caption = "A"},
                              joined(changes, font_changes<forms::Button>()));
}

}  // namespace
