// Pictures kept converted between paints: a repaint after the picture itself
// changed must show the new pixels, and the cache must stay in its budget.
#include "render/picture_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes.h"
#include "render/damage.h"
#include "render/renderer.h"

namespace {

// 2 x 2: red, green / blue, transparent.
forms::Picture quad() {
  return forms::Picture{.name = "quad", .width = 2, .height = 2, .pixels = {9, 10, 12, forms::kTransparent}};
}

TEST(PictureCache, RepaintsShowAPictureAsItIsNow) {
  const std::vector<std::pair<std::string, std::function<void(forms::Picture&)>>> changes = {
      {"a pixel recoloured", [](forms::Picture& p) { p.pixels[0] = 14; }},
      {"a hole filled", [](forms::Picture& p) { p.pixels[3] = 0; }},
      {"a pixel made transparent", [](forms::Picture& p) { p.pixels[1] = forms::kTransparent; }},
      // Stretched, it keeps its width on the frame: only its pixels tell.
      {"another picture in its place",
       [](forms::Picture& p) {
         p = forms::Picture{.name = "bar", .width = 3, .height = 1, .pixels = {0, 15, 0}};
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Bench b;
    forms::Picture pic = quad();
    // The same picture at two widths, over a label that shows through its hole.
    forms::Image stretched{.Width = 90, .Height = 60, .Picture = &pic};
    forms::Image natural{.Left = 15, .Top = 75, .Width = 15, .Height = 15, .Picture = &pic, .Stretch = false};
    forms::Label back{.Width = 150, .Height = 150, .BackColor = 0x808080};
    b.screen.add("Stretched", stretched);
    b.screen.add("Natural", natural);
    b.screen.add("Back", back);
    render::DamageTracker damage;
    damage.repaint(b.screen, 3, b.text, b.frame);
    change(pic);
    // The tracker sees controls, not the pixels of their pictures.
    damage.forget();
    damage.repaint(b.screen, 3, b.text, b.frame);
    render::Frame whole;
    render::render_screen(b.screen, 3, b.text, whole);
    EXPECT_EQ(b.frame.pixels, whole.pixels);
  }
}

TEST(PictureCache, KeepsWithinItsBudgetAndConvertsAgainWhatItDropped) {
  constexpr size_t kBudget = 4096;
  render::PictureCache cache(kBudget);
  std::vector<forms::Picture> pictures;
  for (uint8_t i = 0; i < 16; ++i)
    pictures.push_back(
        forms::Picture{.name = "p", .width = 4, .height = 4, .pixels = std::vector<uint8_t>(16, i)});
  // Each kept 16 pixels wide: a little over 256 bytes, so not all fit.
  for (const forms::Picture& p : pictures) {
    ASSERT_NE(cache.rows(p, 16), nullptr);
    EXPECT_LE(cache.bytes(), kBudget);
  }
  for (const forms::Picture& p : pictures) {
    const render::ScaledRows* rows = cache.rows(p, 16);
    ASSERT_NE(rows, nullptr);
    render::ScaledRows expected;
    render::scale_across(p, 16, render::Rect{0, 0, 16, 4}, expected);
    EXPECT_EQ(rows->pixels, expected.pixels);
    EXPECT_LE(cache.bytes(), kBudget);
  }
  // One that would take over a quarter of the budget is not kept.
  EXPECT_EQ(cache.rows(pictures[0], 64), nullptr);
  EXPECT_LE(cache.bytes(), kBudget);
}

}  // namespace
