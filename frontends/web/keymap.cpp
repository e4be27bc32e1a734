#include "frontends/web/keymap.h"

#include "play/key_names.h"

namespace web {

int key_code(std::string_view key, std::string_view code) {
  // The keypad's digits keep their own codes, as on the desktop.
  if (code.starts_with("Numpad"))
    if (const int pad = play::code_at_position(code)) return pad;
  if (key.size() == 1)
    if (const int c = play::code_of_character(static_cast<unsigned char>(key[0]))) return c;
  if (const int known = play::code_at_position(code)) return known;
  return play::other_key_at_position(code);
}

KeyPress press_giving(int code) {
  for (const play::KeyName& k : play::key_names()) {
    if (k.code != code || k.position.empty()) continue;
    const std::string position(k.position);
    // What a US layout types there, where it types one character.
    if (position.size() == 4 && position.starts_with("Key"))
      return {std::string(1, static_cast<char>(position[3] - 'A' + 'a')), position};
    if (position.size() == 6 && position.starts_with("Digit")) return {position.substr(5), position};
    if (position == "Space") return {" ", position};
    return {position, position};
  }
  return {};
}

}  // namespace web
