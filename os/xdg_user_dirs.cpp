#include "os/xdg_user_dirs.h"

namespace os {

namespace {

// The value as the shell reads it: within double quotes, a backslash keeps
// the next character; unquoted, up to a blank or a comment.
std::string unquoted(std::string_view v) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\' && i + 1 < v.size()) {
      out += v[++i];
    } else if (!quoted && (c == ' ' || c == '\t' || c == '#')) {
      break;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> xdg_user_dir(std::string_view text, std::string_view name, std::string_view home) {
  std::optional<std::string> found;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(name) || line.substr(name.size()).substr(0, 1) != "=") continue;
    const std::string value = unquoted(line.substr(name.size() + 1));
    if (value.starts_with('/')) {
      found = value;
    } else if (!home.empty() && (value == "$HOME" || value.starts_with("$HOME/"))) {
      found = std::string(home) + value.substr(5);
    } else {
      found.reset();  // neither form names a folder: the caller's fall-back then
    }
  }
  return found;
}

}  // namespace os
