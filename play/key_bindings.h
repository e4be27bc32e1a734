// The player's own keys for the stage's five: walk left, walk right, lunge,
// stall and pause. A binding is read from a key's name ("z", "Space",
// "Left"), refused when two of the five would share a key or the key is one
// a front end keeps for itself, and undone before a press reaches the game:
// the stage always receives the design's codes, so recordings and traces
// hold only those. The desktop's settings file and the page's settings both
// read and check bindings here, and both hand every key press through
// LiveGame, which applies them while the stage is on view.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/texts.h"

namespace play {

enum class StageKey { walk_left, walk_right, lunge, stall, pause };

struct StageKeyRow {
  StageKey key;
  std::string_view setting;  // its settings line's name: key_left
  int design_code;           // what the stage's KeyDown compares with
  lang::Key does;            // what it does, as the page's settings name it
};

// The five, in the order settings and documents list them.
std::span<const StageKeyRow> stage_keys();
const StageKeyRow& stage_key(StageKey key);

// The code the key with this name gives (case does not matter): a letter or
// digit as its keycap says ("z", "7"), the page's position names ("Space",
// "KeyQ", "ArrowLeft", "Numpad1", "ShiftRight") and the short ones players
// write ("Left", "Right", "Up", "Down", "Return", "Esc", "Shift", "Ctrl",
// "Alt"); 0 for no such key. Keys that share a code (both Enters, both
// Shifts) are one key here, as they are to the game.
int key_by_name(std::string_view name);
// How a settings file names the key that gives `code`: "Z", "Left", "Space";
// empty for a code no key gives.
std::string key_setting_name(int code);
// How the help and the page show it: "Z", "←", "Space".
std::string key_shown_name(int code);

class KeyBindings {
 public:
  // The design's keys: arrows, Z, X, A.
  KeyBindings();

  // The code of the key bound to `key`.
  int bound(StageKey key) const { return codes_[static_cast<size_t>(key)]; }
  // What the stage receives for a press of the key that gives `code`: the
  // design's code of the stage key bound to it; for a design key whose job
  // went to another key, a code of "any other key" (so it only stops the
  // walk, as an unbound key does); any other key's code as it is.
  int on_stage(int code) const;
  // `setting = name` lines, one per stage key: what a new settings file holds.
  std::string setting_lines() const;

  bool operator==(const KeyBindings&) const = default;

 private:
  friend class KeyChoice;
  std::array<int, 5> codes_;
};

// A problem with a binding, for the player: where it was asked for and why
// it was refused (naming both keys' uses), in the texts' words.
struct KeyProblem {
  int line;           // as the caller numbered the wishes
  std::string asked;  // "key_lunge = F1"
  std::string why;
};

// The bindings a settings text asks for, one wish at a time; settled once
// all are in, so that two keys can swap places whatever the lines' order.
class KeyChoice {
 public:
  // Problems are said in `words`' language.
  explicit KeyChoice(const lang::Words& words = lang::kJapaneseWords) : words_(words) {}

  // `name` for `key`, asked on `line`. An unknown name or a front end's own
  // key is refused at once (added to `problems`); the last wish for a key
  // counts.
  void wish(StageKey key, std::string_view name, int line, std::vector<KeyProblem>& problems);
  // The bindings asked for. A wish for a key another stage key holds is
  // refused (added to `problems`, in line order) and that stage key keeps
  // its design key; so is the later of two wishes for one key.
  KeyBindings settle(std::vector<KeyProblem>& problems) const;

 private:
  struct Wish {
    int code = 0;  // 0: none, the design's key
    int line = 0;
    std::string asked;
  };
  const lang::Words& words_;
  std::array<Wish, 5> wishes_;
};

// Every binding of `names` (one per stage key, in stage_keys() order, empty
// for the design's), all or nothing: the page's settings. With problems,
// `out` is left as it was.
bool bind_all(std::span<const std::string> names, KeyBindings& out, std::vector<KeyProblem>& problems,
              const lang::Words& words);

}  // namespace play
