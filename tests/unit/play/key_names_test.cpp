// One table names every key for every front end: each place on the keyboard
// appears once, and the game's own keys carry the codes the screens compare
// with, whichever way a front end names the key.
#include "play/key_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/input_codes.h"

namespace {

// The two sets span the whole table, so a place or usb number that turns up twice fails at its
// second row.
TEST(KeyNames, EachPlaceIsNamedOnce) {
  std::set<std::string_view> positions;
  std::set<int> usages;
  for (const play::KeyName& k : play::key_names()) {
    // An empty position marks a row with no place name. It is skipped because a second such row
    // would look like a duplicate; the same goes for usb 0 below.
    if (!k.position.empty()) {
      EXPECT_TRUE(positions.insert(k.position).second) << k.position;
    }
    if (k.usb != 0) {
      EXPECT_TRUE(usages.insert(k.usb).second) << k.usb;
    }
    EXPECT_FALSE(k.position.empty() && k.usb == 0) << "a row no front end can reach";
    // Code 0 is the lookups' answer for a key they do not know, so a row carrying it could not be
    // told from a missing one.
    EXPECT_GT(k.code, 0);
    EXPECT_LT(k.code, 256) << k.position << ": codes from 256 up are for keys the table does not know";
  }
}

TEST(KeyNames, TheGamesKeysHaveTheirCodesByEveryName) {
  struct Key {
    const char* position;
    int usb;
    // Codes may repeat where places may not: Enter (usb 40) and NumpadEnter (usb 88) both expect
    // forms::key::enter.
    int code;
  };
  // clang-format off
  const Key keys[] = {
      {"KeyA", 4, forms::key::a}, {"KeyX", 27, forms::key::x}, {"KeyZ", 29, forms::key::z},
      {"Digit0", 39, forms::key::digit_0}, {"Numpad0", 98, forms::key::numpad_0},
      {"ArrowLeft", 80, forms::key::left}, {"ArrowUp", 82, forms::key::up},
      {"ArrowRight", 79, forms::key::right}, {"ArrowDown", 81, forms::key::down},
      {"Space", 44, forms::key::space}, {"Enter", 40, forms::key::enter}, {"NumpadEnter", 88, forms::key::enter},
      {"Tab", 43, forms::key::tab}, {"Escape", 41, forms::key::escape}, {"Backspace", 42, forms::key::backspace},
      {"ShiftLeft", 225, forms::key::shift}, {"ControlRight", 228, forms::key::ctrl},
      {"AltLeft", 226, forms::key::alt}, {"F1", 58, forms::key::f1}, {"F11", 68, forms::key::f11},
  };
  // clang-format on
  for (const Key& k : keys) {
    EXPECT_EQ(play::code_at_position(k.position), k.code) << k.position;
    EXPECT_EQ(play::code_at_usb(k.usb), k.code) << k.position;
  }
  // Both cases of a letter give one code, and a character that names no key here gives 0.
  EXPECT_EQ(play::code_of_character('z'), forms::key::z);
  EXPECT_EQ(play::code_of_character('Z'), forms::key::z);
  EXPECT_EQ(play::code_of_character('0'), forms::key::digit_0);
  EXPECT_EQ(play::code_of_character('!'), 0);
}

TEST(KeyNames, KeysTheTableDoesNotKnowAreNoGameKeys) {
  EXPECT_EQ(play::code_at_position("AudioVolumeUp"), 0);
  EXPECT_EQ(play::code_at_position(""), 0);
  EXPECT_EQ(play::code_at_usb(0), 0);
  EXPECT_EQ(play::code_at_usb(127), 0);  // the mute key
  // 0 and 127 gave code 0 just above; here they must land at 256 or higher, clear of the table's
  // own codes.
  for (int usb : {0, 127, 511}) EXPECT_GE(play::other_key_at_usb(usb), 256);
  for (const char* name : {"AudioVolumeUp", "Lang1", ""}) {
    EXPECT_GE(play::other_key_at_position(name), 256);
    // With the bound above, even the empty name stays within 256 to 511.
    EXPECT_LE(play::other_key_at_position(name), 511);
  }
}

}  // namespace
