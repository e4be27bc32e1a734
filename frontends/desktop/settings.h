// The player's settings, kept between runs in one small text file of
// `name = value` lines: the window scale, full screen, whether the game
// suspends itself while the player is away, and whether it keeps a recording
// of every game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct Settings {
  std::optional<int> scale;  // unset: the largest that fits comfortably
  bool fullscreen = false;
  bool suspend_when_away = true;
  bool record_games = false;  // keep a recording of every game (kept_recordings.h)
  bool operator==(const Settings&) const = default;
};

// $XDG_CONFIG_HOME/zappolo/settings.ini, or ~/.config/zappolo/settings.ini
// when XDG_CONFIG_HOME is unset or not absolute; empty when neither it nor
// HOME says where (the settings then live for this run only).
std::string settings_path();

// The settings a file's text holds, over the defaults. Each line that cannot
// be read adds one problem ("line N: ...") and is otherwise ignored.
Settings parse_settings(std::string_view text, std::vector<std::string>& problems);
// The text that parses back to `s`.
std::string format_settings(const Settings& s);

// Reads the file at `path`: a missing one means the defaults; problems go to
// standard error once, one line each, and never stop the game.
Settings load_settings(const std::string& path);
// Writes the file whole or not at all (a new file renamed over the old one),
// making its folder if needed. False with `error` set when it cannot.
bool save_settings(const std::string& path, const Settings& s, std::string& error);

}  // namespace desktop
