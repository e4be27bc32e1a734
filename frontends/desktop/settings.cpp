#include "frontends/desktop/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "frontends/desktop/display.h"
#include "frontends/desktop/scale.h"
#include "frontends/desktop/user_files.h"
#include "os/atomic_file.h"
#include "os/files.h"
#include "os/user_folders.h"

namespace desktop {

namespace {

std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<bool> parse_bool(std::string_view v) {
  if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
  if (v == "false" || v == "no" || v == "off" || v == "0") return false;
  return std::nullopt;
}

std::string flag(bool on) { return on ? "true" : "false"; }

std::string key_value(const Settings& s, play::StageKey key) {
  return play::key_setting_name(s.keys.bound(key));
}

// The settings as the file names them, in the order a new file lists them.
struct Key {
  std::string_view name;
  std::string (*value)(const Settings&);
};
constexpr Key kKeys[] = {
    {"scale", [](const Settings& s) { return s.scale ? std::to_string(*s.scale) : std::string("auto"); }},
    {"fullscreen", [](const Settings& s) { return flag(s.fullscreen); }},
    {"suspend_when_away", [](const Settings& s) { return flag(s.suspend_when_away); }},
    {"record_games", [](const Settings& s) { return flag(s.record_games); }},
    {"language", [](const Settings& s) { return std::string(s.language->code()); }},
    {"speed", [](const Settings& s) { return std::to_string(s.speed); }},
    {"key_left", [](const Settings& s) { return key_value(s, play::StageKey::walk_left); }},
    {"key_right", [](const Settings& s) { return key_value(s, play::StageKey::walk_right); }},
    {"key_lunge", [](const Settings& s) { return key_value(s, play::StageKey::lunge); }},
    {"key_stall", [](const Settings& s) { return key_value(s, play::StageKey::stall); }},
    {"key_pause", [](const Settings& s) { return key_value(s, play::StageKey::pause); }},
};

std::string setting_line(const Key& key, const Settings& s) {
  return std::string(key.name) + " = " + key.value(s) + "\n";
}

// A settings file is a few lines; one far larger is no settings file, and
// reading it whole would stall the start.
constexpr size_t kMaxSettingsBytes = 64 * 1024;
// Problems said one line each before the rest are only counted.
constexpr size_t kProblemsShown = 5;
constexpr std::string_view kFileHeading = "# ZAPPOLO's settings, written by the game when you change one.\n";
// What a save's new file is called until it is renamed over the old one: a
// name no player would give, so that leftovers of a killed save can be
// cleaned up without touching anything of theirs.
constexpr std::string_view kTempTag = ".saving-";

// The file's text; empty when there is none. False with the reason in `why`
// for one that is there but cannot be read.
bool read_settings_file(const std::string& path, std::string& text, std::string& why) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    why = "it is a directory";
    return false;
  }
  return os::read_regular_file(path, kMaxSettingsBytes, text, why) != os::Read::refused;
}

// Reads one `name = value` line into `s`, or into `keys` for a stage key
// (settled once every line is read); returns what is wrong with it.
std::string apply_line(std::string_view name, std::string_view value, int line, Settings& s,
                       play::KeyChoice& keys, std::vector<play::KeyProblem>& refused) {
  for (const play::StageKeyRow& row : play::stage_keys())
    if (name == row.setting) {
      keys.wish(row.key, value, line, refused);
      return "";
    }
  if (name == "scale") {
    if (value == "auto") {
      s.scale.reset();
      return "";
    }
    if (auto v = parse_scale(value)) {
      s.scale = v;
      return "";
    }
    return "scale must be auto or a whole number from 1 to 16";
  }
  if (name == "language") {
    if (const lang::Words* words = lang::words_for(value)) {
      s.language = words;
      return "";
    }
    return "language must be one of " + lang::known_codes();
  }
  if (name == "speed") {
    const auto v = play::parse_speed(value);
    if (v) s.speed = *v;
    return v ? "" : "speed must be " + play::speed_choices();
  }
  bool* target = name == "fullscreen"          ? &s.fullscreen
                 : name == "suspend_when_away" ? &s.suspend_when_away
                 : name == "record_games"      ? &s.record_games
                                               : nullptr;
  if (!target) return "unknown setting \"" + std::string(name) + "\"";
  if (auto v = parse_bool(value)) {
    *target = *v;
    return "";
  }
  return std::string(name) + " must be true or false";
}

}  // namespace

std::string settings_path() {
  std::string unset;
  return where_file_goes(play::FileKind::settings, "settings.ini", unset);
}

Settings parse_settings(std::string_view text, std::vector<std::string>& problems) {
  Settings s;
  play::KeyChoice keys;
  std::vector<play::KeyProblem> refused;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const size_t equals = line.find('=');
    const std::string why = equals == std::string_view::npos
                                ? "expected name = value"
                                : apply_line(trim(line.substr(0, equals)), trim(line.substr(equals + 1)),
                                             number, s, keys, refused);
    if (!why.empty()) problems.push_back("line " + std::to_string(number) + ": " + why);
  }
  s.keys = keys.settle(refused);
  for (const play::KeyProblem& p : refused)
    problems.push_back("line " + std::to_string(p.line) + ": " + p.asked + ": " + p.why);
  return s;
}

std::string format_settings(const Settings& s) {
  std::string out(kFileHeading);
  for (const Key& key : kKeys) out += setting_line(key, s);
  return out;
}

std::string change_settings(std::string_view text, const Settings& before, const Settings& after) {
  std::string out(text);
  for (const Key& key : kKeys) {
    const std::string line = setting_line(key, after);
    if (line == setting_line(key, before)) continue;
    // The last line naming the key is the one that counts: it takes the new
    // value, and everything else stays as the player wrote it.
    size_t found = std::string::npos, found_end = 0;
    for (size_t at = 0; at < out.size();) {
      const size_t end = std::min(out.find('\n', at), out.size());
      const std::string_view l = trim(std::string_view(out).substr(at, end - at));
      const size_t equals = l.find('=');
      if (equals != std::string_view::npos && trim(l.substr(0, equals)) == key.name) {
        found = at;
        found_end = end;
      }
      at = end + 1;
    }
    if (found == std::string::npos) {
      if (!out.empty() && out.back() != '\n') out += '\n';
      out += line;
    } else {
      out.replace(found, found_end - found, line.substr(0, line.size() - 1));
    }
  }
  return out;
}

bool no_settings_yet(const std::string& path) {
  return !path.empty() && os::file_kind(path) == os::FileKind::none;
}

Settings load_settings(const std::string& path) {
  if (path.empty()) return {};
  std::string text;
  // A settings file that is there but cannot be read is said once; the game
  // then plays with the defaults, as with no file at all.
  if (std::string why; !read_settings_file(path, text, why)) {
    say("cannot read the settings " + path + ": " + why + " (ignored)");
    return {};
  }
  std::vector<std::string> problems;
  Settings s = parse_settings(text, problems);
  // A file of a million bad lines is said in a few, not a million.
  for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
    say(path + ": " + problems[i] + " (ignored)");
  if (problems.size() > kProblemsShown)
    say(path + ": " + std::to_string(problems.size() - kProblemsShown) +
        " more lines that cannot be read (ignored)");
  return s;
}

bool save_settings(const std::string& path, const Settings& before, const Settings& after,
                   std::string& error) {
  if (path.empty()) {
    error = "no place for settings: " + os::user_folder_unset(os::UserFolder::config);
    return false;
  }
  const auto cannot = [&](const std::string& why) {
    error = "cannot save the settings " + path + ": " + why;
    return false;
  };
  const std::filesystem::path file(path);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot make " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  // Read again just before writing: another game running at the same time
  // may have changed another setting since this one read the file, and that
  // change stays.
  std::string text;
  if (std::string why; !read_settings_file(path, text, why)) return cannot(why);
  const std::string changed = text.empty() ? format_settings(after) : change_settings(text, before, after);
  if (changed == text) return true;
  if (std::string why; !os::replace_file(path, changed, kTempTag, why)) return cannot(why);
  return true;
}

}  // namespace desktop
