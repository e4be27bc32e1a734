// A small JSON writer for the one-line state dumps: keys in the order
// written, numbers that read back as the exact value held.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "play/state/decimal.h"

namespace state {

// Commas hang on fresh_ alone: it is true where the next item needs none, at the start, after an
// opening bracket and after a key. Nesting is not checked, so the caller must pair each open with
// its close.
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
  Json& open_array() { return begin('['); }
  Json& end_array() { return end(']'); }

  // bool is kept out so that it reaches its own overload and is written as true or false, not 1 or
  // 0.
  template <typename I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Json& value(I v) {
    comma();
    out_ += std::to_string(v);
    return *this;
  }
  Json& value(float v) {
    comma();
    out_ += shortest_decimal(v);  // reads back exactly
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
  // Wrap text in a string_view: a bare literal would arrive as a pointer, which converts to bool
  // before string_view.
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
  Json& begin(char c) {
    comma();
    out_ += c;
    fresh_ = true;
    return *this;
  }
  // Clears fresh_ even after an empty object or array, so that whatever follows gets its comma.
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
