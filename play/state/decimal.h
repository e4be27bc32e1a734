// Single-precision numbers as text and back, as the state line and the
// recordings write them: the shortest text that reads back exactly, and a
// plain decimal read to the nearest single. Used by the state line's JSON
// and by the recordings' format.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace state {

inline std::string shortest_decimal(float v) {
#if defined(__EMSCRIPTEN__)
  // The page's libc++ has no floating-point to_chars: the same text from
  // printf, the fewest digits that read back exactly, fixed or scientific,
  // whichever is shorter (fixed on a tie).
  char sci[32], fix[64];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
    if (std::strtof(sci, nullptr) == v) break;
  }
  std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
  const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
  std::snprintf(fix, sizeof fix, "%.*f", std::max(digits - 1 - exponent, 0), static_cast<double>(v));
  return std::strlen(fix) <= std::strlen(sci) ? fix : sci;
#else
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
#endif
}

// The whole of `w` as a decimal (digits, a point, an exponent; a leading
// minus but no plus, no blanks), to the nearest single; nullopt otherwise.
inline std::optional<float> parse_decimal(std::string_view w) {
  if (w.empty() || w[0] == '+') return std::nullopt;
  float v = 0;
#if defined(__EMSCRIPTEN__)
  // Nor from_chars for floats: strtof, kept to what from_chars takes.
  if (w.size() > 63 || w.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) return std::nullopt;
  char buf[64];
  std::memcpy(buf, w.data(), w.size());
  buf[w.size()] = '\0';
  char* end = nullptr;
  v = std::strtof(buf, &end);
  if (end != buf + w.size()) return std::nullopt;
#else
  const auto r = std::from_chars(w.data(), w.data() + w.size(), v, std::chars_format::general);
  if (r.ec != std::errc{} || r.ptr != w.data() + w.size()) return std::nullopt;
#endif
  return v;
}

}  // namespace state
