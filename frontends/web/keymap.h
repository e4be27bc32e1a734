// Keyboard translation: a page key press into the key code the screens'
// KeyDown handlers expect, the same codes the desktop delivers. Called by the
// page's front end for every key press, repeats included.
#pragma once

#include <string>
#include <string_view>

namespace web {

// `key` is KeyboardEvent.key (what the layout makes of the press), `code`
// KeyboardEvent.code (the key's position). Letters and digits follow the
// layout, everything else (and layouts without Latin letters) the position;
// a key with no classic code gets one of 256 to 511, so "any other
// key" still arrives and is never taken for a game key.
int key_code(std::string_view key, std::string_view code);

// A press that gives `code`, as the page's touch controls send one:
// KeyboardEvent.key and .code ("q" "KeyQ", " " "Space", "ArrowLeft"
// "ArrowLeft"); both empty for a code no key gives.
struct KeyPress {
  std::string key;
  std::string code;
};
KeyPress press_giving(int code);

}  // namespace web
