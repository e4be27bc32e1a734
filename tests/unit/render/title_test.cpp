// The title screen through the real text system: the name wraps onto two
// lines, and the first button wears the focus.
#include <gtest/gtest.h>

#include "fakes.h"
#include "forms/numeric.h"
#include "render/canvas.h"
#include "render/renderer.h"
#include "support/harness.h"
#include "text/ttf_text.h"

namespace {

int count_colour(const render::Frame& f, render::Rect r, int32_t colour) {
  int n = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) n += colour_at(f, x, y) == colour;
  return n;
}

TEST(TitleScreen, RendersTheWrappedNameTheFocusAndTheHelpStrip) {
  Harness h;
  std::string error;
  const auto text = text::open_ttf_text(error);
  ASSERT_TRUE(text) << error;
  render::Frame f;
  render::render_screen(h.game.form4, 1, *text, f);
  ASSERT_EQ(f.width, 312);
  ASSERT_EQ(f.height, 231);
  const int32_t white = forms::RGB(255, 255, 255);
  EXPECT_EQ(colour_at(f, 0, 0), forms::RGB(0, 128, 0));
  // "ZAPPO" on the first line, "LO!!" on the second, both in white.
  EXPECT_GT(count_colour(f, render::Rect{0, 10, 312, 90}, white), 2000);
  EXPECT_GT(count_colour(f, render::Rect{0, 120, 312, 185}, white), 1000);
  // Command1(0) at pixel (16, 192) holds the focus: a black frame; the other
  // button's top-left edge is its white bevel.
  EXPECT_EQ(colour_at(f, 16, 192), 0);
  EXPECT_EQ(colour_at(f, 184, 192), white);
  // The help strip: dark blue with a black border and white text.
  EXPECT_EQ(colour_at(f, 8, 215), 0);
  EXPECT_EQ(colour_at(f, 10, 215), forms::RGB(0, 0, 64));
  EXPECT_GT(count_colour(f, render::Rect{9, 209, 297, 224}, white), 200);
}

}  // namespace
