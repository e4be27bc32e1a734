// A small JSON writer for the one-line state dumps: keys in the order
// written, numbers that read back as the exact value held.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace state {

class Json {
 public:
  Json& open() { return begin('{'); }
  Json& close() { return end('}'); }
  Json& key(std::string_view k) {
    comma();
    string(k);
    out_ += ": ";
    fresh_ = true;  // the value follows without a comma
    return *this;
  }
  Json& object(std::string_view k) { return key(k).begin('{'); }
  Json& array(std::string_view k) { return key(k).begin('['); }
  Json& end_array() { return end(']'); }

  template <typename I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Json& value(I v) {
    comma();
    out_ += std::to_string(v);
    return *this;
  }
  Json& value(float v) {
    comma();
#if defined(__EMSCRIPTEN__)
    out_ += shortest(v);
#else
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back exactly
    out_.append(buf, r.ptr);
#endif
    return *this;
  }
  Json& value(bool v) {
    comma();
    out_ += v ? "true" : "false";
    return *this;
  }
  Json& value(std::string_view s) {
    comma();
    string(s);
    return *this;
  }
  Json& null() {
    comma();
    out_ += "null";
    return *this;
  }
  template <typename T>
  Json& field(std::string_view k, T v) {
    key(k);
    return value(v);
  }
  Json& field(std::string_view k, std::span<const int16_t> values) {
    array(k);
    for (int16_t v : values) value(v);
    return end_array();
  }

  const std::string& str() const { return out_; }

 private:
#if defined(__EMSCRIPTEN__)
  // The page's libc++ has no floating-point to_chars: the same text from
  // printf, the fewest digits that read back exactly, fixed or scientific,
  // whichever is shorter (fixed on a tie).
  static std::string shortest(float v) {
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
  }
#endif
  Json& begin(char c) {
    comma();
    out_ += c;
    fresh_ = true;
    return *this;
  }
  Json& end(char c) {
    out_ += c;
    fresh_ = false;
    return *this;
  }
  void comma() {
    if (!fresh_) out_ += ", ";
    fresh_ = false;
  }
  void string(std::string_view s);

  std::string out_;
  bool fresh_ = true;
};

}  // namespace state
