// A text of the table with its {name} marks filled in: the help's keys, a
// message's key and setting. A mark with no value stays as it is written.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace lang {

using Mark = std::pair<std::string_view, std::string_view>;

inline std::string fill(std::string_view text, std::span<const Mark> values) {
  std::string out;
  while (!text.empty()) {
    const size_t open = text.find('{');
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out += text.substr(0, open);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const Mark* found = nullptr;
    for (const Mark& m : values)
      if (m.first == name) found = &m;
    out += found ? found->second : text.substr(open, close - open + 1);
    text.remove_prefix(close + 1);
  }
  out += text;
  return out;
}

inline std::string fill(std::string_view text, std::initializer_list<Mark> values) {
  return fill(text, std::span<const Mark>(values.begin(), values.size()));
}

}  // namespace lang
