// Image controls: stretched or at natural size, and transparent icon pixels.
#include <gtest/gtest.h>

#include "fakes.h"
#include "forms/numeric.h"
#include "render/renderer.h"

namespace {

using forms::RGB;

// 2 x 2: red, green / blue, transparent.
forms::Picture quad() {
  return forms::Picture{.name = "quad", .width = 2, .height = 2, .pixels = {9, 10, 12, forms::kTransparent}};
}

// Red sits in the low byte, the notation colour_at gives back, so 0x0000FF is red and not blue.
constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

struct ImageCase {
  bool stretch;
  int32_t at[4][4];  // expected colours of the 4 x 4 pixels at the top-left
};

TEST(Images, StretchedOrNaturalSizeOverTheControlsBehind) {
  const int32_t grey = RGB(128, 128, 128);  // the label behind the image
  const ImageCase cases[] = {
      {true,
       {{kRed, kRed, kGreen, kGreen},
        {kRed, kRed, kGreen, kGreen},
        {kBlue, kBlue, grey, grey},
        {kBlue, kBlue, grey, grey}}},
      {false,
       {{kRed, kGreen, grey, grey},
        {kBlue, grey, grey, grey},
        {grey, grey, grey, grey},
        {grey, grey, grey, grey}}},
  };
  for (const ImageCase& c : cases) {
    Bench b;
    const forms::Picture pic = quad();
    // 60 twips are 4 pixels at scale 1 (15 twips a pixel). Stretched, a picture pixel fills a 2 x
    // 2 block; unstretched, the picture takes 2 x 2 pixels and the rest of the control lets the
    // label through.
    forms::Image image{.Width = 60, .Height = 60, .Picture = &pic, .Stretch = c.stretch};
    forms::Label back{.Width = 150, .Height = 150, .BackColor = grey};
    // add() appends to the stacking, which runs front to back, so the image must go in first; the
    // other way round the opaque label would hide it.
    b.screen.add("Image1", image);
    b.screen.add("Back", back);
    render::render_screen(b.screen, 1, b.text, b.frame);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(colour_at(b.frame, x, y), c.at[y][x]) << "stretch " << c.stretch << " at " << x << "," << y;
  }
}

TEST(Images, StretchScalesWidthAndHeightIndependently) {
  Bench b;
  const forms::Picture pic = quad();
  // 6 x 2 pixels at scale 1: each picture pixel becomes 3 x 1.
  forms::Image image{.Left = 15, .Top = 15, .Width = 90, .Height = 30, .Picture = &pic};
  b.screen.add("Image1", image);
  render::render_screen(b.screen, 1, b.text, b.frame);
  // The image spans columns 1 to 6: x = 3 and 4 lie on either side of the seam between red and
  // green, 6 is its last column and 7 the first one past it.
  EXPECT_EQ(colour_at(b.frame, 3, 1), kRed);
  EXPECT_EQ(colour_at(b.frame, 4, 1), kGreen);
  EXPECT_EQ(colour_at(b.frame, 6, 1), kGreen);
  EXPECT_EQ(colour_at(b.frame, 1, 2), kBlue);
  EXPECT_EQ(colour_at(b.frame, 7, 1), RGB(255, 255, 255));
}

TEST(Images, HiddenOrWithoutPictureShowNothing) {
  Bench b;
  const forms::Picture pic = quad();
  // Its top-left picture pixel is red, so drawing it in spite of Visible would show at pixel 0,0.
  forms::Image hidden{.Width = 150, .Height = 150, .Visible = false, .Picture = &pic};
  forms::Image empty{.Width = 150, .Height = 150};
  b.screen.add("Image1", hidden);
  b.screen.add("Image2", empty);
  render::render_screen(b.screen, 1, b.text, b.frame);
  EXPECT_EQ(colour_at(b.frame, 0, 0), RGB(255, 255, 255));
}

TEST(Background, PictureAtNaturalSizeOverTheWorkspaceColour) {
  Bench b;
  const forms::Picture pic = quad();
  // The high bit marks a system colour index instead of an RGB value; it must come out as RGB(128,
  // 128, 128).
  b.screen.d.BackColor = static_cast<int32_t>(0x8000000Cu);  // application workspace
  b.screen.d.picture = &pic;
  render::render_screen(b.screen, 3, b.text, b.frame);
  ASSERT_EQ(b.frame.width, 30);
  EXPECT_EQ(colour_at(b.frame, 2, 2), kRed);
  EXPECT_EQ(colour_at(b.frame, 3, 2), kGreen);
  EXPECT_EQ(colour_at(b.frame, 2, 3), kBlue);
  // At scale 3 the picture covers 6 x 6 frame pixels. Pixel 3,3 falls in its transparent quarter
  // and 6,0 just past its right edge, so both show the workspace colour.
  EXPECT_EQ(colour_at(b.frame, 3, 3), RGB(128, 128, 128));
  EXPECT_EQ(colour_at(b.frame, 6, 0), RGB(128, 128, 128));
}

}  // namespace
