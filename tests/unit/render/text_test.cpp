// Breaking captions into lines, and finding the faces the designs name.
#include <gtest/gtest.h>

#include "fakes.h"
#include "render/text_layout.h"
#include "text/faces.h"

namespace {

// One caption, the width it is laid out in, and the lines expected in order.
struct WrapCase {
  const char* caption;
  int width;  // pixels; every character is 10 wide
  std::vector<std::string> lines;
};

// Width 65 holds six characters, so "HIT ME NOW" breaks after "HIT ME" and the blank at the break
// belongs to neither line. Japanese text may break between characters: at 40 "OK あ" fills the
// line. A width below one character still puts one on each line, and an empty line between two
// breaks is kept.
TEST(Layout, BreaksAtBlanksBetweenJapaneseCharactersOrInsideLongWords) {
  const WrapCase cases[] = {
      {"ZAPPOLO!!", 50, {"ZAPPO", "LO!!"}},
      {"HIT ME NOW", 65, {"HIT ME", "NOW"}},
      {"AB CD", 40, {"AB", "CD"}},
      {"ヘルプはＦ１", 35, {"ヘルプ", "はＦ１"}},
      {"OK ありがとう", 40, {"OK あ", "りがとう"}},
      {"A\r\nB", 100, {"A", "B"}},
      {"A\r\n\r\nB", 100, {"A", "", "B"}},
      {"WIDE", 5, {"W", "I", "D", "E"}},
  };
  for (const WrapCase& c : cases) {
    BlockText text;
    EXPECT_EQ(render::layout_lines(c.caption, true, c.width, text, forms::Font{}, 12), c.lines) << c.caption;
  }
}

// Width 20 would hold only two characters, yet the first line stays whole.
TEST(Layout, WithoutWordWrapOnlyLineBreaksCount) {
  BlockText text;
  const std::vector<std::string> lines{"ZAPPOLO!! ZAPPOLO", "X"};
  EXPECT_EQ(render::layout_lines("ZAPPOLO!! ZAPPOLO\r\nX", false, 20, text, forms::Font{}, 12), lines);
}

// Pixels are points times 96/72 times the scale: 9.75 gives 13, and 11.25 at scale 2 gives 30.
TEST(Layout, PointSizesBecomePixelsAtTheScale) {
  EXPECT_EQ(render::font_px(forms::Font{.Size = 9.75f}, 1), 13);
  EXPECT_EQ(render::font_px(forms::Font{.Size = 75}, 3), 300);
  EXPECT_EQ(render::font_px(forms::Font{.Size = 11.25f}, 2), 30);
}

TEST(Faces, DesignFacesMapToTheFacesDebianShips) {
  EXPECT_EQ(text::face_for("ＭＳ 明朝").family, "IPAMincho");
  EXPECT_EQ(text::face_for("ＭＳ ゴシック").family, "IPAGothic");
  EXPECT_EQ(text::face_for("").family, "IPAPGothic");
  EXPECT_EQ(text::face_for("Courier").package, "fonts-liberation");
}

// An empty path signals the failure, and the error must stay on one line.
TEST(Faces, AMissingFaceIsNotReplacedAndItsPackageIsNamed) {
  std::string error;
  const std::string file =
      text::find_face_file(text::Face{"Zappolo No Such Face", "fonts-zappolo-none"}, error);
  EXPECT_TRUE(file.empty());
  EXPECT_NE(error.find("fonts-zappolo-none"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Depends on the fonts installed on the machine running it.
TEST(Faces, EveryFaceTheGameUsesIsInstalled) {
  for (const text::Face& face : text::all_faces()) {
    std::string error;
    EXPECT_FALSE(text::find_face_file(face, error).empty()) << error;
  }
}

}  // namespace
