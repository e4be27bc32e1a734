// The page's keys arrive as the desktop's key codes: letters and digits by
// the layout, everything else by the key's position, and keys without a
// classic code still as keys of their own that no screen takes for a game key.
#include "frontends/web/keymap.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Press {
  const char* key;   // KeyboardEvent.key
  const char* code;  // KeyboardEvent.code
  int expected;
};

TEST(PageKeys, ArriveAsTheDesktopsKeyCodes) {
  // clang-format off
  const Press presses[] = {
      {"z", "KeyZ", 90}, {"Z", "KeyZ", 90}, {"x", "KeyX", 88}, {"a", "KeyA", 65},
      {"z", "KeyW", 90},       // AZERTY: the key marked Z is where QWERTY has W
      {"a", "KeyQ", 65},       // ... and A where QWERTY has Q
      {"ф", "KeyA", 65},       // a layout without Latin letters goes by position
      {"1", "Digit1", 49}, {"!", "Digit1", 49}, {"0", "Digit0", 48},
      {"1", "Numpad1", 97},    // the keypad's digits keep their own codes
      {"ArrowLeft", "ArrowLeft", 37}, {"ArrowRight", "ArrowRight", 39},
      {"ArrowUp", "ArrowUp", 38}, {"ArrowDown", "ArrowDown", 40},
      {" ", "Space", 32}, {"Enter", "Enter", 13}, {"Enter", "NumpadEnter", 13}, {"Tab", "Tab", 9},
      {"Escape", "Escape", 27}, {"Shift", "ShiftLeft", 16}, {"Control", "ControlRight", 17},
      {"Alt", "AltLeft", 18}, {"F1", "F1", 112}, {"F12", "F12", 123}, {"F24", "F24", 135},
      {";", "Semicolon", 186}, {"-", "Minus", 189},
  };
  // clang-format on
  for (const Press& p : presses)
    EXPECT_EQ(web::key_code(p.key, p.code), p.expected) << p.key << " " << p.code;
}

TEST(PageKeys, KeysWithoutAClassicCodeAreNeverGameKeys) {
  const char* codes[] = {"AudioVolumeUp", "BrowserBack", "Lang1", "Fn", "", "F25", "KeyAA", "Digit10"};
  std::set<int> seen;
  for (const char* code : codes) {
    const int k = web::key_code("Unidentified", code);
    EXPECT_GE(k, 256) << code;
    EXPECT_LE(k, 511) << code;  // within the screens' 16-bit key codes
    EXPECT_EQ(web::key_code("Unidentified", code), k) << code << " is stable";
    seen.insert(k);
  }
  EXPECT_GE(seen.size(), 6u);  // different keys, mostly different codes
}

// What the touch controls send for a stage key bound to any key gives that
// key's code again.
TEST(PageKeys, APressGivingACodeGivesIt) {
  int keys = 0;
  for (int code = 1; code < 256; ++code) {
    const web::KeyPress press = web::press_giving(code);
    if (press.code.empty()) continue;
    ++keys;
    EXPECT_EQ(web::key_code(press.key, press.code), code) << press.key << " " << press.code;
  }
  EXPECT_GT(keys, 100);
  EXPECT_EQ(web::press_giving(32).key, " ");
  EXPECT_EQ(web::press_giving(81).key, "q");
  EXPECT_TRUE(web::press_giving(300).code.empty());
}

}  // namespace
