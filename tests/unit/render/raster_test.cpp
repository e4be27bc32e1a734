// Shapes' pen modes, the stacking order, boxes and labels, pixel by pixel.
#include <gtest/gtest.h>

#include "fakes.h"
#include "forms/numeric.h"
#include "render/renderer.h"

namespace {

using forms::RGB;

struct RopCase {
  int draw_mode;
  int32_t fill;
  int32_t expected;  // over a background of RGB(10, 200, 30)
};

// Adds nothing to the gtest base; it gives the parameterised suite its name and parameter type.
class ShapeModes : public ::testing::TestWithParam<RopCase> {};

// The shape runs from 30 to 90 twips, pixels 2 to 5 at scale 1. The test reads two opposite corner
// pixels and their diagonal neighbours outside, so a shape one pixel too large or too small on
// those corners fails, as does an edge drawn differently from the fill.
TEST_P(ShapeModes, EveryCoveredPixelCombinesFillAndWhatLiesBelow) {
  Bench b;
  b.screen.d.BackColor = RGB(10, 200, 30);
  forms::Shape shape{.Left = 30,
                     .Top = 30,
                     .Width = 60,
                     .Height = 60,
                     .FillColor = GetParam().fill,
                     .DrawMode = GetParam().draw_mode};
  b.screen.add("Shape1", shape);
  render::render_screen(b.screen, 1, b.text, b.frame);
  EXPECT_EQ(colour_at(b.frame, 2, 2), GetParam().expected);
  EXPECT_EQ(colour_at(b.frame, 5, 5), GetParam().expected);
  EXPECT_EQ(colour_at(b.frame, 1, 1), RGB(10, 200, 30));  // outside the shape
  EXPECT_EQ(colour_at(b.frame, 6, 6), RGB(10, 200, 30));
}

// Mode 14 gives fill OR NOT background, channel by channel. The background 10, 200, 30 inverts to
// 245, 55, 225; a black fill leaves that as it is, white forces 255, and 128 sets the top bit,
// which changes just the middle channel: 55 + 128 = 183. Mode 13 puts the fill down whatever lies
// below.
INSTANTIATE_TEST_SUITE_P(Fade, ShapeModes,
                         ::testing::Values(RopCase{14, RGB(0, 0, 0), RGB(245, 55, 225)},  // negative
                                           RopCase{14, RGB(255, 255, 255), RGB(255, 255, 255)},
                                           RopCase{14, RGB(128, 128, 128), RGB(245, 183, 225)},
                                           RopCase{13, RGB(128, 128, 128), RGB(128, 128, 128)}));

// A covers pixels 0 to 5 and C pixels 4 to 9 on both axes, so pixel 4,4 belongs to both while 1,1
// and 8,8 belong to one label each and keep their colour in either order.
TEST(Stacking, TheFrontControlCoversTheBackOne) {
  for (const bool a_in_front : {true, false}) {
    Bench b;
    forms::Label a{.Left = 0, .Top = 0, .Width = 90, .Height = 90, .BackColor = RGB(255, 0, 0)};
    forms::Label c{.Left = 60, .Top = 60, .Width = 90, .Height = 90, .BackColor = RGB(0, 0, 255)};
    b.screen.add("A", a);
    b.screen.add("C", c);
    // Swaps the stacking and leaves the control list alone, so the outcome has to follow
    // stacking() and not the order in which list_controls gives the controls.
    if (!a_in_front) std::swap(b.screen.order[0], b.screen.order[1]);
    render::render_screen(b.screen, 1, b.text, b.frame);
    EXPECT_EQ(colour_at(b.frame, 4, 4), a_in_front ? RGB(255, 0, 0) : RGB(0, 0, 255));
    EXPECT_EQ(colour_at(b.frame, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(colour_at(b.frame, 8, 8), RGB(0, 0, 255));
  }
}

TEST(Boxes, AreClippedAndDrawnOverTheWindowlessControls) {
  Bench b;
  forms::Label under{.Left = 0, .Top = 0, .Width = 150, .Height = 150, .BackColor = RGB(0, 255, 0)};
  b.screen.add("Under", under);
  // A bar 10 twips tall, sticking out far beyond both sides of the screen.
  b.screen.box(-3000, 45, 9000, 55, RGB(0, 0, 0));
  // 140 twips is floor(140 / 15) = pixel 9, so after clipping this box is the single corner pixel
  // 9,9, and 8,8 stays green.
  b.screen.box(140, 140, 400, 400, RGB(255, 0, 0));
  render::render_screen(b.screen, 1, b.text, b.frame);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(colour_at(b.frame, x, 3), 0) << x;
  EXPECT_EQ(colour_at(b.frame, 0, 2), RGB(0, 255, 0));
  EXPECT_EQ(colour_at(b.frame, 0, 4), RGB(0, 255, 0));
  EXPECT_EQ(colour_at(b.frame, 9, 9), RGB(255, 0, 0));
  EXPECT_EQ(colour_at(b.frame, 8, 8), RGB(0, 255, 0));
}

// Thickness is meant in design pixels, which are S frame pixels at scale S. At scale 3 the bar's
// 10 twips come to 2 frame pixels but must be drawn as 3: with its top at 20 twips it starts at
// floor(20 x 3 / 15) = 4 and fills rows 4 to 6.
TEST(Boxes, ABarThinnerThanAPixelIsOnePixelThickAtEveryScale) {
  // The blinds' bars: 10 twips tall, from anywhere within a pixel; the top
  // lands where every twip position does, floor(t x S / 15).
  struct Case {
    float top;
    int scale;
    int first_row;
  };
  const Case cases[] = {{0, 1, 0}, {20, 1, 1}, {40, 1, 2}, {70, 1, 4},  {100, 1, 6},
                        {0, 3, 0}, {20, 3, 4}, {40, 3, 8}, {70, 3, 14}, {100, 3, 20}};
  for (const auto& c : cases) {
    Bench b;
    b.screen.box(0, c.top, 150, c.top + 10, RGB(0, 0, 0));
    render::render_screen(b.screen, c.scale, b.text, b.frame);
    for (int y = 0; y < b.frame.height; ++y) {
      const bool in_bar = y >= c.first_row && y < c.first_row + c.scale;
      EXPECT_EQ(colour_at(b.frame, 1, y), in_bar ? 0 : RGB(255, 255, 255))
          << "top " << c.top << " at scale " << c.scale << ", row " << y;
    }
  }
}

// At scale 2 the frame is 20 x 20 pixels and each control lies wholly outside it. Clamping a
// rectangle to the frame without first finding it empty could leave a stray border or line along
// an edge, so the whole frame is checked.
TEST(Clipping, ControlsBesideTheClientAreaLeaveItAlone) {
  Bench b;
  // Beside the screen on each side, overlapping it only in the other axis.
  forms::Label right{.Left = 300, .Top = 30, .Width = 90, .Height = 60, .BorderStyle = forms::Border::single};
  forms::Label below{.Left = 30, .Top = 400, .Width = 60, .Height = 90, .BorderStyle = forms::Border::single};
  forms::Shape left{.Left = -200, .Top = 0, .Width = 100, .Height = 150, .DrawMode = 14};
  forms::Button above{.Left = 0, .Top = -300, .Width = 150, .Height = 100, .Caption = "X"};
  b.screen.add("Right", right);
  b.screen.add("Below", below);
  b.screen.add("Left", left);
  // Passing false lists the button but keeps it out of the stacking, as a control with a window of
  // its own.
  b.screen.add("Above", above, false);
  b.screen.box(-500, 200, -300, 300, 0);
  render::render_screen(b.screen, 2, b.text, b.frame);
  for (int y = 0; y < b.frame.height; ++y)
    for (int x = 0; x < b.frame.width; ++x) ASSERT_EQ(colour_at(b.frame, x, y), RGB(255, 255, 255));
}

// Together with the test of boxes over labels this fixes three layers: windowless controls, then
// boxes, then buttons. The box is drawn on the screen after the button is added and still must not
// cover it.
TEST(Boxes, StayUnderButtons) {
  Bench b;
  forms::Button button{.Left = 0, .Top = 0, .Width = 150, .Height = 150};
  b.screen.add("Command1", button, false);
  b.screen.box(0, 0, 150, 150, RGB(255, 0, 0));
  render::render_screen(b.screen, 1, b.text, b.frame);
  EXPECT_EQ(colour_at(b.frame, 5, 5), RGB(192, 192, 192));  // the button's face
}

TEST(Labels, BackgroundBorderAndTransparency) {
  struct Case {
    bool transparent;
    forms::Border border;
    // Offsets count from the label's left edge, which is frame pixel 2, so they stand for frame
    // columns 2 and 4.
    int32_t edge, inside;  // at scale 2: pixel 0 (edge) and pixel 2 (inside the label)
  };
  // Background and fill differ from each other and from the border's black, so a pixel tells which
  // of the three was drawn. Transparent drops the fill but must keep the border.
  const int32_t back = RGB(10, 20, 30), fill = RGB(200, 100, 0);
  for (const Case& c :
       {Case{false, forms::Border::single, 0, fill}, Case{false, forms::Border::none, fill, fill},
        Case{true, forms::Border::single, 0, back}, Case{true, forms::Border::none, back, back}}) {
    Bench b;
    b.screen.d.BackColor = back;
    forms::Label label{.Left = 15,
                       .Top = 15,
                       .Width = 60,
                       .Height = 60,
                       .BackColor = fill,
                       .Transparent = c.transparent,
                       .BorderStyle = c.border};
    b.screen.add("Label1", label);
    render::render_screen(b.screen, 2, b.text, b.frame);
    // The label spans pixels 2..9 at scale 2; a border is 2 pixels thick.
    EXPECT_EQ(colour_at(b.frame, 2, 5), c.edge);
    EXPECT_EQ(colour_at(b.frame, 3, 5), c.edge);
    EXPECT_EQ(colour_at(b.frame, 9, 5), c.edge);
    // Column 4 is the first one past a 2 pixel border. Row 5 is well away from the top and bottom
    // borders, so it meets the vertical sides alone.
    EXPECT_EQ(colour_at(b.frame, 4, 5), c.inside);
    EXPECT_EQ(colour_at(b.frame, 1, 5), back);
    EXPECT_EQ(colour_at(b.frame, 10, 5), back);
  }
}

// BlockText makes a character 10 pixels wide, and the label is 375 / 15 = 25 pixels wide. "AB"
// takes 20 and fits, the whole caption would take 50, so it wraps at the space.
TEST(Labels, TextIsClippedToTheLabelUnlessItGrowsToFit) {
  for (const bool grows : {false, true}) {
    Bench b;
    // Black under white text: the label is transparent, so a pixel without text reads 0.
    b.screen.d.BackColor = RGB(0, 0, 0);
    // 3.75 pt text is 5 pixels a line at scale 1: "AB" / "CD", and the second
    // line lies below the label's 4 pixels.
    forms::Label label{.Left = 0,
                       .Top = 0,
                       .Width = 375,
                       .Height = 60,
                       .Caption = "AB CD",
                       .ForeColor = RGB(255, 255, 255),
                       .Transparent = true,
                       .AutoSize = grows,
                       .Font = {.Size = 3.75f}};
    b.screen.add("Label1", label);
    render::render_screen(b.screen, 1, b.text, b.frame);
    EXPECT_EQ(colour_at(b.frame, 0, 0), RGB(255, 255, 255));              // first line "AB" drawn
    // Row 6 belongs to the second line, rows 5 to 9, and lies past the label's own rows 0 to 3. It
    // is lit only if AutoSize has made the label taller before the text is clipped.
    EXPECT_EQ(colour_at(b.frame, 0, 6), grows ? RGB(255, 255, 255) : 0);  // second line "CD"
  }
}

}  // namespace
