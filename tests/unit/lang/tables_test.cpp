// The languages' tables: the checks lang/texts.h makes of them when the
// program is compiled, tried on small tables that break each rule, and a key
// read from each language.
#include <gtest/gtest.h>

#include <string>

#include "lang/parity.h"
#include "lang/texts.h"

namespace {

using lang::Entry;

constexpr Entry kBase[] = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
constexpr Entry kSame[] = {{"a", "one"}, {"b", "two"}, {"c", "three"}};
constexpr Entry kLacksB[] = {{"a", "one"}, {"c", "three"}};
constexpr Entry kExtraD[] = {{"a", "one"}, {"b", "two"}, {"c", "three"}, {"d", "four"}};
constexpr Entry kSwapped[] = {{"a", "one"}, {"c", "three"}, {"b", "two"}};
constexpr Entry kTwice[] = {{"a", "one"}, {"b", "two"}, {"a", "again"}};

TEST(Parity, AKeyMissingEitherWayIsFoundAndNamed) {
  struct Case {
    std::span<const Entry> from, to;
    std::string missing;  // empty: none
  };
  const Case cases[] = {
      {kBase, kSame, ""},    {kSame, kBase, ""},   {kBase, kLacksB, "b"}, {kLacksB, kBase, ""},
      {kExtraD, kBase, "d"}, {kBase, kExtraD, ""}, {kBase, kSwapped, ""}, {kBase, {}, "a"},
  };
  for (const Case& c : cases) {
    const std::size_t i = lang::first_missing(c.from, c.to);
    EXPECT_EQ(i == lang::kNoKey ? "" : std::string(c.from[i].key), c.missing);
  }
  // The compile-time form hands the same key to the check as its argument.
  static_assert(lang::missing_in<kBase, kLacksB>().chars == std::string_view("b"));
  static_assert(lang::missing_in<kBase, kSame>().empty());
}

TEST(Parity, TheOrderAndDoubledKeysCountToo) {
  EXPECT_TRUE(lang::same_order(kBase, kSame));
  EXPECT_FALSE(lang::same_order(kBase, kSwapped));
  EXPECT_FALSE(lang::same_order(kBase, kExtraD));
  EXPECT_TRUE(lang::keys_unique(kBase));
  EXPECT_FALSE(lang::keys_unique(kTwice));
}

TEST(Words, AKeyReadsTheTextOfTheLanguagePicked) {
  EXPECT_EQ(lang::kJapaneseWords("Form4.Command1(0).Caption").view(), "楽にはじめる");
  EXPECT_EQ(lang::kEnglishWords("Form4.Command1(0).Caption").view(), "Start easy");
  EXPECT_EQ(lang::words_for("en"), &lang::kEnglishWords);
  EXPECT_EQ(lang::words_for("ja"), &lang::kJapaneseWords);
  EXPECT_EQ(lang::words_for("EN"), nullptr);
  EXPECT_EQ(lang::words_for(""), nullptr);
  EXPECT_EQ(lang::known_codes(), "ja, en");
}

// English words for players who read no Japanese: nothing of the design's
// script is left in them but the arrows and the page's symbols.
TEST(Words, TheEnglishTableHoldsNoJapanese) {
  for (const Entry& e : lang::kEnglish) {
    const std::u8string_view text(reinterpret_cast<const char8_t*>(e.text.data()), e.text.size());
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
      // UTF-8 lead bytes of U+3000 to U+9FFF and the full-width forms.
      if (text[i] == 0xE3 || (text[i] >= 0xE4 && text[i] <= 0xE9) || (text[i] == 0xEF && text[i + 1] >= 0xBC))
        ADD_FAILURE() << e.key << ": " << e.text;
  }
}

}  // namespace
