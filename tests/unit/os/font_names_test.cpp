// A font file's own family names, as the Windows game matches its faces by:
// read from the very files Debian's packages install (and the Windows zip
// carries), and nothing read from bytes that are no font or are cut short.
#include "os/font_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<unsigned char> bytes_of(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> names_in(const std::vector<unsigned char>& file) {
  const auto range = os::name_table_range(std::span(file).first(std::min<size_t>(file.size(), 4096)));
  if (!range || range->offset > file.size() || range->length > file.size() - range->offset) return {};
  return os::family_names(std::span(file).subspan(range->offset, range->length));
}

TEST(FontNames, TheGamesFontFilesNameTheirFamiliesInEveryLanguageTheyHold) {
  struct Case {
    const char* path;
    std::vector<std::string> families;
  };
  const Case cases[] = {
      {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", {"IPAGothic", "IPAゴシック"}},
      {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", {"IPAPGothic", "IPA Pゴシック"}},
      {"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", {"IPAMincho", "IPA明朝"}},
      {"/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf", {"Liberation Mono"}},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> file = bytes_of(c.path);
    ASSERT_FALSE(file.empty()) << c.path << " is not installed";
    EXPECT_EQ(names_in(file), c.families) << c.path;
  }
}

TEST(FontNames, BytesThatAreNoFontOrCutShortGiveNoNames) {
  std::vector<unsigned char> file =
      bytes_of("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf");
  ASSERT_GT(file.size(), 4096u);
  const auto range = os::name_table_range(std::span(file).first(4096));
  ASSERT_TRUE(range);
  // The name table cut anywhere: never a read past its end, never a name
  // that is not whole.
  for (size_t cut = 0; cut < range->length; cut += 7) {
    for (const std::string& name : os::family_names(std::span(file).subspan(range->offset, cut)))
      EXPECT_EQ(name, "Liberation Mono") << "cut at " << cut;
  }
  EXPECT_FALSE(os::name_table_range(std::span(file).first(20)));
  const std::vector<unsigned char> text(5000, 'x');
  EXPECT_FALSE(os::name_table_range(text));
  EXPECT_TRUE(os::family_names(text).empty());
}

}  // namespace
