// The player's settings, kept between runs in one small text file of
// `name = value` lines: the window scale, full screen, whether the game
// suspends itself while the player is away, whether it keeps a recording of
// every game, the language of its texts, the game's speed and the player's
// own stage keys (key_lunge = Space).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/texts.h"
#include "play/key_bindings.h"
#include "play/speed.h"

namespace desktop {

struct Settings {
  std::optional<int> scale;  // unset: the largest that fits comfortably
  bool fullscreen = false;
  bool suspend_when_away = true;
  bool record_games = false;                            // keep a recording of every game (kept_recordings.h)
  const lang::Words* language = &lang::kJapaneseWords;  // "ja" or "en"
  int speed = play::kDesignSpeed;                       // the game's pace in percent (play/speed.h)
  play::KeyBindings keys;                               // the stage keys
  bool operator==(const Settings&) const = default;
};

// $XDG_CONFIG_HOME/zappolo/settings.ini, or ~/.config/zappolo/settings.ini
// when XDG_CONFIG_HOME is unset or not absolute; empty when neither it nor
// HOME says where (the settings then live for this run only).
std::string settings_path();

// The settings a file's text holds, over the defaults. Each line that cannot
// be read adds one problem ("line N: ...") and is otherwise ignored; so does
// a key binding that is refused (its stage key keeps the design's key).
Settings parse_settings(std::string_view text, std::vector<std::string>& problems);
// The text that parses back to `s`: what a new file holds.
std::string format_settings(const Settings& s);
// `text` with the settings that differ between `before` and `after` set to
// their values in `after`: the last line naming each takes the new value (a
// line is added when none does); every other line, comments and lines this
// version does not know among them, stays as it was.
std::string change_settings(std::string_view text, const Settings& before, const Settings& after);

// True when there is a place for settings but no file there yet: the game's
// first start for this player (the help then opens by itself once, and the
// file is written, so the next start is not a first one).
bool no_settings_yet(const std::string& path);

// Reads the file at `path`: a missing one means the defaults, and so does
// one that is not a regular file or is larger than 64 KiB; problems go to
// standard error once, the first few one line each and the rest counted,
// and never stop the game.
Settings load_settings(const std::string& path);
// Changes in the file at `path` the settings that differ between `before`
// (what this game last read or saved) and `after`, reading the file again
// first so that a change another running game saved meanwhile stays. Writes
// it whole or not at all (a new file renamed over the old one, through a
// symbolic link to the file it leads to, keeping its permissions), making
// its folder if needed. False with `error` set when it cannot.
bool save_settings(const std::string& path, const Settings& before, const Settings& after,
                   std::string& error);

}  // namespace desktop
