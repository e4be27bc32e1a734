// F12's pictures: each under the next free number in a folder made on the
// way, never over a file, a link or a name taken meanwhile; the PNG is the
// frame itself; a folder that cannot be written says why and leaves nothing.
#include "frontends/desktop/screenshot.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "render/png.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

render::Frame frame_of(int width, int height, uint32_t colour) {
  render::Frame f;
  f.resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) f.at(x, y) = colour + static_cast<uint32_t>(x);
  return f;
}

// Pictures go into `folder`, as the pictures folder would hold them.
desktop::PicturePlace in(const fs::path& folder) {
  return [folder](std::string_view name, std::string&) { return (folder / name).string(); };
}

}  // namespace

TEST(Screenshot, EachGoesUnderTheNextFreeNumberAndNothingIsWrittenOver) {
  TempDir dir("zappolo-shots");
  const fs::path folder = dir.path / "Pictures" / "zappolo";
  const render::Frame first = frame_of(8, 4, 0xff102030), second = frame_of(6, 3, 0xff405060);
  std::string why;
  EXPECT_EQ(desktop::save_screenshot(first, why, in(folder)), (folder / "zappolo-0001.png").string()) << why;
  const std::vector<uint8_t> png = render::encode_png(first);
  EXPECT_EQ(read(folder / "zappolo-0001.png"), std::string(png.begin(), png.end()));

  // A picture of the player's own, and a link planted where the next would go.
  std::ofstream(folder / "zappolo-0002.png") << "mine";
  fs::create_symlink(dir.path / "target", folder / "zappolo-0003.png");
  EXPECT_EQ(desktop::save_screenshot(second, why, in(folder)), (folder / "zappolo-0004.png").string()) << why;
  EXPECT_EQ(read(folder / "zappolo-0002.png"), "mine");
  EXPECT_FALSE(fs::exists(dir.path / "target"));
  const std::vector<uint8_t> png2 = render::encode_png(second);
  EXPECT_EQ(read(folder / "zappolo-0004.png"), std::string(png2.begin(), png2.end()));
  // A name let go again is taken again.
  fs::remove(folder / "zappolo-0001.png");
  EXPECT_EQ(desktop::save_screenshot(second, why, in(folder)), (folder / "zappolo-0001.png").string());
}

TEST(Screenshot, AFolderThatCannotBeUsedSaysWhy) {
  TempDir dir("zappolo-shots");
  std::string why;
  const desktop::PicturePlace nowhere = [](std::string_view, std::string& unset) {
    unset = "neither XDG_PICTURES_DIR nor HOME is set";
    return std::string();
  };
  EXPECT_EQ(desktop::save_screenshot(frame_of(2, 2, 0), why, nowhere), "");
  EXPECT_EQ(why, "no pictures folder: neither XDG_PICTURES_DIR nor HOME is set");
  std::ofstream(dir.path / "file") << "x";
  EXPECT_EQ(desktop::save_screenshot(frame_of(2, 2, 0), why, in(dir.path / "file" / "zappolo")), "");
  EXPECT_EQ(why.rfind("cannot make " + (dir.path / "file" / "zappolo").string() + ": ", 0), 0u) << why;
  if (geteuid() != 0) {  // root writes anywhere
    fs::create_directory(dir.path / "locked");
    fs::permissions(dir.path / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(desktop::save_screenshot(frame_of(2, 2, 0), why, in(dir.path / "locked")), "");
    EXPECT_EQ(why,
              "cannot write " + (dir.path / "locked" / "zappolo-0001.png").string() + ": Permission denied");
  }
}

TEST(Screenshot, TheTitleSaysWhereItWentAndKeepsTheScreensCaption) {
  const std::string saved =
      desktop::shot_caption(lang::kJapaneseWords, "/home/p/Pictures/zappolo/zappolo-0007.png", "ZAPPOLO!");
  EXPECT_EQ(saved.rfind("ZAPPOLO! — ", 0), 0u) << saved;
  EXPECT_NE(saved.find("zappolo-0007.png"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("/home"), std::string::npos) << saved;  // the name alone: a title is short
  const std::string failed = desktop::shot_caption(lang::kJapaneseWords, "", "story");
  EXPECT_EQ(failed.rfind("story — ", 0), 0u) << failed;
  EXPECT_NE(failed, saved);
}
