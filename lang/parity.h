// The languages' tables hold the same keys in the same order: a key is found
// once, in the design's table, and read from whichever table the run picked.
// lang/texts.h checks this when the program is compiled; a key one table
// lacks stops the build with the key itself in the compiler's message
// ("check_parity<lang::KeyName<…>{"the.key"}, …>"), so whoever added it to
// one table sees which line the other needs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "lang/entry.h"

namespace lang {

inline constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);

// Two lines with one key would leave the second unreachable.
constexpr bool keys_unique(std::span<const Entry> table) {
  for (std::size_t i = 0; i < table.size(); ++i)
    for (std::size_t j = i + 1; j < table.size(); ++j)
      if (table[i].key == table[j].key) return false;
  return true;
}

// The first entry of `from` whose key `to` does not hold; kNoKey when `to`
// holds every one.
constexpr std::size_t first_missing(std::span<const Entry> from, std::span<const Entry> to) {
  for (std::size_t i = 0; i < from.size(); ++i)
    if (std::none_of(to.begin(), to.end(), [&](const Entry& e) { return e.key == from[i].key; })) return i;
  return kNoKey;
}

// Line by line, the same keys.
constexpr bool same_order(std::span<const Entry> a, std::span<const Entry> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Entry& x, const Entry& y) { return x.key == y.key; });
}

// A key or a file name as a template argument, so that a compiler message
// about the template shows it.
template <std::size_t N>
struct KeyName {
  char chars[N + 1] = {};
  consteval KeyName() = default;
  consteval KeyName(const char (&text)[N + 1]) { std::copy_n(text, N + 1, chars); }  // NOLINT
  consteval explicit KeyName(std::string_view text) { std::copy_n(text.begin(), N, chars); }
  constexpr bool empty() const { return N == 0; }
};
template <std::size_t M>
KeyName(const char (&)[M]) -> KeyName<M - 1>;

// The first key of `from` that `to` lacks, as a KeyName; an empty one when
// there is none.
template <const auto& from, const auto& to>
consteval auto missing_in() {
  constexpr std::size_t i = first_missing(from, to);
  if constexpr (i == kNoKey) {
    return KeyName<0>{};
  } else {
    return KeyName<from[i].key.size()>(from[i].key);
  }
}

// True when `missing` is empty; otherwise the build stops here, and the
// message names `missing` and the table `needed_in` it is missing from.
template <KeyName missing, KeyName needed_in>
consteval bool check_parity() {
  static_assert(missing.empty(),
                "a key is missing from a table: `missing` is the key, `needed_in` the table");
  return missing.empty();
}

}  // namespace lang
