// The PNG writer: the bytes it encodes reach the file whole, and a file that
// cannot take them is reported, never a silent success.
#include "render/png.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

render::Frame small_frame() {
  render::Frame f;
  f.resize(3, 2);
  f.at(1, 1) = 0xFF123456u;
  return f;
}

TEST(Png, EncodesSignatureAndSize) {
  const auto bytes = render::encode_png(small_frame());
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes[0], 0x89);
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(bytes[19], 3);  // width, big-endian
  EXPECT_EQ(bytes[23], 2);  // height
  EXPECT_TRUE(render::encode_png(render::Frame{}).empty());
}

TEST(Png, WritesTheEncodedBytesOrSaysItCouldNot) {
  const auto dir = std::filesystem::temp_directory_path() / ("zappolo-png-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / "f.png";
  ASSERT_TRUE(render::write_png(small_frame(), path.string()));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(written, render::encode_png(small_frame()));
  EXPECT_FALSE(render::write_png(small_frame(), "/dev/full"));  // the full disk shows when the file is closed
  EXPECT_FALSE(render::write_png(small_frame(), dir.string()));
  EXPECT_FALSE(render::write_png(small_frame(), (dir / "none" / "f.png").string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
