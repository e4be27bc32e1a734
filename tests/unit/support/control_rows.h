// Reading the controls table's rows (play/help/controls.h) in the keymap
// tests of both front ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/help/controls.h"

namespace control_rows {

// The names of a '|'-separated list.
inline std::vector<std::string> names(std::string_view list) {
  std::vector<std::string> out;
  while (!list.empty()) {
    const std::string_view name = list.substr(0, list.find('|'));
    out.emplace_back(name);
    list.remove_prefix(std::min(list.size(), name.size() + 1));
  }
  return out;
}

inline bool listed(std::string_view list, std::string_view name) {
  for (const std::string& n : names(list))
    if (n == name) return true;
  return false;
}

// Whether a key code is one of the row's.
inline bool gives(const help::Control& c, int code) {
  return code == c.codes[0] || (c.codes[1] && code == c.codes[1]);
}

}  // namespace control_rows
