// The texts a player reads, asked for by key: the designs' captions, the
// game's fixed words, the help, the front ends' own words. A key that is not
// in the table stops the build. Only the design's Japanese table ships; a
// second language is a second table with the same keys (lang/ja.h says how),
// and a front end would then pick the table at start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lang/ja.h"

namespace lang {

// A text of the table, found when the program is compiled.
class Text {
 public:
  consteval explicit Text(std::size_t index) : index_(index) {}
  constexpr std::string_view view() const { return kJapanese[index_].text; }
  operator std::string() const { return std::string(view()); }

 private:
  std::size_t index_;
};

// Two lines with one key would leave the second unreachable.
consteval bool keys_unique(const auto& table) {
  for (std::size_t i = 0; i < std::size(table); ++i)
    for (std::size_t j = i + 1; j < std::size(table); ++j)
      if (table[i].key == table[j].key) return false;
  return true;
}
static_assert(keys_unique(kJapanese), "a key appears twice in lang/ja.h");

consteval Text text(std::string_view key) {
  for (std::size_t i = 0; i < std::size(kJapanese); ++i)
    if (kJapanese[i].key == key) return Text(i);
  throw "no text with this key in lang/ja.h";
}

}  // namespace lang
