// The text system over SDL_ttf keeps one face per font file, sized and
// weighted per use, remembers ordinary lines, not art text, and lets go of
// everything on request: none of that may change a single pixel.
#include "text/ttf_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Line {
  const char* text;
  forms::Font font;
  int px;
};

const forms::Font kCourier{.Name = "Courier", .Size = 75, .Bold = false};
const forms::Font kMinchoBold{.Name = "ＭＳ 明朝", .Size = 9.75f, .Bold = true};
const forms::Font kGothic{.Name = "ＭＳ ゴシック", .Size = 9, .Bold = false};
const forms::Font kGothicBold{.Name = "ＭＳ ゴシック", .Size = 9, .Bold = true};
const forms::Font kDefault{};

// Each face at several sizes and both weights, the title's art text (too big
// to remember) among them.
const Line kLines[] = {
    {"ZAPPO", kCourier, 300},
    {"ヘルプはＦ１を押すと出ます", kMinchoBold, 39},
    {"楽にはじめる", kDefault, 36},
    {"SCORE:00000 LIFE:6/6", kGothicBold, 12},
    {"SCORE:00000 LIFE:6/6", kGothic, 12},
    {"SCORE:00000 LIFE:6/6", kGothicBold, 36},
    {"LO!!", kCourier, 100},
    {"やめる", kDefault, 12},
    {"ZAPPO", kCourier, 600},
    {"ヘルプはＦ１を押すと出ます", kMinchoBold, 13},
};

struct Drawn {
  render::TextMask mask;
  int width;
  int height;
};

Drawn draw(render::TextRasterizer& text, const Line& line) {
  return {text.render_line(line.text, line.font, line.px), text.line_width(line.text, line.font, line.px),
          text.line_height(line.font, line.px)};
}

std::unique_ptr<render::TextRasterizer> open_text() {
  std::string error;
  auto text = text::open_ttf_text(error);
  EXPECT_TRUE(text) << error;
  return text;
}

TEST(TtfText, ALineIsTheSameWhateverWasDrawnBeforeItAndAfterForgetting) {
  // Each line drawn first by a text system of its own, its face opened at
  // that very size and weight.
  std::vector<Drawn> alone;
  for (const Line& line : kLines) {
    auto text = open_text();
    if (!text) return;
    alone.push_back(draw(*text, line));
  }
  // Then all by one, forwards, backwards (remembered or drawn again) and
  // after it forgot everything.
  auto text = open_text();
  if (!text) return;
  const auto same = [&](size_t i, const char* when) {
    const Drawn d = draw(*text, kLines[i]);
    const Drawn& want = alone[i];
    EXPECT_EQ(d.mask.width, want.mask.width) << kLines[i].text << " " << kLines[i].px << " " << when;
    EXPECT_EQ(d.mask.height, want.mask.height) << kLines[i].text << " " << kLines[i].px << " " << when;
    EXPECT_TRUE(d.mask.alpha == want.mask.alpha) << kLines[i].text << " " << kLines[i].px << " " << when;
    EXPECT_EQ(d.width, want.width) << kLines[i].text << " " << kLines[i].px << " " << when;
    EXPECT_EQ(d.height, want.height) << kLines[i].text << " " << kLines[i].px << " " << when;
  };
  // The weight is the face's too: bold and regular lines differ.
  EXPECT_FALSE(alone[3].mask.alpha == alone[4].mask.alpha);
  for (size_t i = 0; i < std::size(kLines); ++i) same(i, "forwards");
  for (size_t i = std::size(kLines); i-- > 0;) same(i, "backwards");
  text->forget_all();
  for (size_t i = std::size(kLines); i-- > 0;) same(i, "after forgetting");
}

}  // namespace
