// Every picture the game shows, checked against the rules of its kind.
#include "game/assets/catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "game/assets/xpm.h"

namespace {

using forms::PictureKind;

// One expected picture: the name that assets::find() looks up and the kind that decides which
// rules it must meet.
struct Entry {
  const char* name;
  PictureKind kind;
};

// The expected list is written out by hand, so a picture added to or dropped from the assets fails
// the count until this table follows.
constexpr Entry kCatalogue[] = {
    {"title_icon", PictureKind::icon},       {"story_backdrop", PictureKind::backdrop},
    {"man_walk_left_1", PictureKind::icon},  {"man_walk_left_2", PictureKind::icon},
    {"man_squat", PictureKind::icon},        {"man_sit_alarmed", PictureKind::icon},
    {"man_sit_squint", PictureKind::icon},   {"man_sit_wide_eyed", PictureKind::icon},
    {"man_walk_right_1", PictureKind::icon}, {"man_walk_right_2", PictureKind::icon},
    {"man_strike", PictureKind::icon},       {"man_arms_out", PictureKind::icon},
    {"man_back", PictureKind::icon},         {"man_front", PictureKind::icon},
    {"man_fallen", PictureKind::icon},       {"enemy_stride", PictureKind::icon},
    {"enemy_stand", PictureKind::icon},      {"enemy_reel", PictureKind::icon},
    {"blaze_face", PictureKind::icon},       {"door_plain", PictureKind::door},
    {"door_crossed", PictureKind::door},     {"toilet_roll", PictureKind::icon},
    {"go_sign", PictureKind::icon},          {"roll_balloon", PictureKind::icon},
    {"word_your", PictureKind::icon},        {"word_died", PictureKind::icon},
};

// The exact width and height each kind must have. The switch names its kinds without a default,
// and a value outside them falls through to 0 x 0.
std::pair<int, int> size_of(PictureKind k) {
  switch (k) {
    case PictureKind::icon:
      return {48, 48};
    case PictureKind::door:
      return {79, 158};
    case PictureKind::backdrop:
      return {310, 250};
  }
  return {0, 0};
}

size_t transparent_count(const forms::Picture& p) {
  return static_cast<size_t>(std::count(p.pixels.begin(), p.pixels.end(), forms::kTransparent));
}

}  // namespace

TEST(Catalogue, HoldsExactlyTheTwentySixPictures) {
  // The count catches a picture the table does not know, and the lookups catch a name that is
  // missing.
  EXPECT_EQ(assets::all().size(), std::size(kCatalogue));
  for (const auto& e : kCatalogue) EXPECT_NE(assets::find(e.name), nullptr) << e.name;
}

TEST(Catalogue, EachPictureKeepsTheRulesOfItsKind) {
  for (const auto& e : kCatalogue) {
    const forms::Picture* p = assets::find(e.name);
    // Skipping also keeps the checks below from dereferencing null.
    if (!p) continue;  // reported above
    SCOPED_TRACE(e.name);
    EXPECT_EQ(p->kind, e.kind);
    EXPECT_EQ(std::make_pair(p->width, p->height), size_of(e.kind));
    // Fatal, because the corner lookups and the shares below rely on a full width by height
    // buffer. A failure here ends the test, so later entries go unchecked.
    ASSERT_EQ(p->pixels.size(), static_cast<size_t>(p->width * p->height));
    for (uint8_t px : p->pixels) ASSERT_TRUE(px < 16 || px == forms::kTransparent);
    if (e.kind == PictureKind::icon) {
      // A figure on a transparent background: the corners are see-through
      // and a good part of the box is opaque.
      for (auto [x, y] : {std::pair{0, 0}, {47, 0}, {0, 47}, {47, 47}})
        EXPECT_EQ(p->at(x, y), forms::kTransparent) << x << "," << y;
      // An icon has 48 * 48 = 2304 pixels, so more than 288 must be opaque and more than 230
      // transparent.
      const size_t opaque = p->pixels.size() - transparent_count(*p);
      EXPECT_GT(opaque, p->pixels.size() / 8);
      EXPECT_GT(transparent_count(*p), p->pixels.size() / 10);
      // Black outlines: every figure uses black.
      EXPECT_NE(std::find(p->pixels.begin(), p->pixels.end(), 0), p->pixels.end());
    } else {
      EXPECT_EQ(transparent_count(*p), 0u);
    }
  }
}

TEST(Catalogue, BackdropUsesOnlySilverGreyBlackAndWhite) {
  const forms::Picture* p = assets::find("story_backdrop");
  ASSERT_NE(p, nullptr);
  const std::set<uint8_t> allowed{0, 7, 8, 15};
  // The cast makes a failure print the index as a number, since a uint8_t would be streamed as a
  // character.
  for (uint8_t px : p->pixels) ASSERT_TRUE(allowed.count(px)) << int(px);
}

TEST(Catalogue, NoTwoPicturesAreTheSame) {
  // Each pair is compared once, on pixels alone, so one drawing stored under two names fails.
  const auto all = assets::all();
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_NE(all[i].pixels, all[j].pixels) << all[i].name << " = " << all[j].name;
}

TEST(Xpm, RefusesColoursOutsideThePaletteAndWrongSizes) {
  struct Case {
    std::vector<const char*> lines;
    const char* why;
  };
  // Parentheses matter: braces would build the two-character string "00" instead of 48 zeros. The
  // line vectors hold bare pointers into this string, so it must outlive them and stay unchanged.
  std::string row48(48, '0');
  const char* r = row48.c_str();
  // Header (width, height, colours, characters per pixel), one colour line, then 48 rows: 50 lines
  // in all. Each bad case below is a copy of this with one thing broken.
  std::vector<const char*> good{"48 48 1 1", "0 c #000000"};
  for (int i = 0; i < 48; ++i) good.push_back(r);
  auto off_palette = good;
  off_palette[1] = "0 c #123456";
  auto wrong_size = good;
  wrong_size[0] = "48 47 1 1";
  // One row goes as well, so the rows agree with the header's 47 and only the size itself is
  // wrong.
  wrong_size.pop_back();
  auto undeclared = good;
  // The rows still use '0', which now has no colour line.
  undeclared[1] = "1 c #800000";
  const Case cases[] = {{off_palette, "not in the 16-colour palette"},
                        {wrong_size, "no picture kind"},
                        {undeclared, "undeclared colour"}};
  forms::Picture p;
  std::string error;
  // The unbroken image must parse first, or the refusals below could come from something all the
  // cases share.
  ASSERT_TRUE(assets::parse_xpm("ok", good, p, error)) << error;
  for (const auto& c : cases) {
    EXPECT_FALSE(assets::parse_xpm("bad", c.lines, p, error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}
