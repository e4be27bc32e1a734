#include "frontends/desktop/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "frontends/desktop/scale.h"
#include "os/atomic_file.h"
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

// Reads one `name = value` line into `s`; returns what is wrong with it.
std::string apply_line(std::string_view name, std::string_view value, Settings& s) {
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
  bool* flag = name == "fullscreen"          ? &s.fullscreen
               : name == "suspend_when_away" ? &s.suspend_when_away
               : name == "record_games"      ? &s.record_games
                                             : nullptr;
  if (!flag) return "unknown setting \"" + std::string(name) + "\"";
  if (auto v = parse_bool(value)) {
    *flag = *v;
    return "";
  }
  return std::string(name) + " must be true or false";
}

}  // namespace

std::string settings_path() {
  const std::string folder = os::user_folder(os::UserFolder::config);
  return folder.empty() ? folder : folder + "/settings.ini";
}

Settings parse_settings(std::string_view text, std::vector<std::string>& problems) {
  Settings s;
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
                                : apply_line(trim(line.substr(0, equals)), trim(line.substr(equals + 1)), s);
    if (!why.empty()) problems.push_back("line " + std::to_string(number) + ": " + why);
  }
  return s;
}

std::string format_settings(const Settings& s) {
  std::string out = "# ZAPPOLO's settings, written by the game when you change one.\n";
  out += "scale = " + (s.scale ? std::to_string(*s.scale) : std::string("auto")) + "\n";
  out += std::string("fullscreen = ") + (s.fullscreen ? "true" : "false") + "\n";
  out += std::string("suspend_when_away = ") + (s.suspend_when_away ? "true" : "false") + "\n";
  out += std::string("record_games = ") + (s.record_games ? "true" : "false") + "\n";
  return out;
}

Settings load_settings(const std::string& path) {
  if (path.empty()) return {};
  // A settings file that is there but cannot be read is said once; the game
  // then plays with the defaults, as with no file at all.
  const auto unreadable = [&](const char* why) {
    std::fprintf(stderr, "zappolo: cannot read the settings %s: %s (ignored)\n", path.c_str(), why);
    return Settings{};
  };
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return unreadable("it is a directory");
  // Read through C's stdio: a C++ stream would set up the C++ locale, pages
  // of the library nothing else in the game touches.
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return errno == ENOENT ? Settings{} : unreadable(std::strerror(errno));
  std::string text;
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, n);
  const bool failed = std::ferror(in) != 0;
  const int read_errno = errno;
  std::fclose(in);
  if (failed) return unreadable(std::strerror(read_errno));
  std::vector<std::string> problems;
  Settings s = parse_settings(text, problems);
  for (const std::string& p : problems)
    std::fprintf(stderr, "zappolo: %s: %s (ignored)\n", path.c_str(), p.c_str());
  return s;
}

bool save_settings(const std::string& path, const Settings& s, std::string& error) {
  if (path.empty()) {
    error = "no place for settings: " + os::user_folder_unset(os::UserFolder::config);
    return false;
  }
  const std::filesystem::path file(path);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot make " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  // A crash or a full disk mid-write leaves the old file, never half a new one.
  if (std::string why; !os::replace_file(path, format_settings(s), why)) {
    error = "cannot write " + path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace desktop
