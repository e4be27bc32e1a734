// The texts a player reads, asked for by key: the designs' captions, the
// game's fixed words, the help, the front ends' own words. There is one table
// per language (lang/ja.h, the design's Japanese; lang/en.h), every one with
// the same keys in the same order, so a key found once at compile time reads
// any of them. The language is picked at start (`--lang`, the settings, the
// page's switch) and held by the forms runtime for the whole run.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "lang/en.h"
#include "lang/ja.h"
#include "lang/parity.h"

namespace lang {

// A key of the tables, found when the program is compiled: an unknown key
// stops the build. Made from a string literal where a text is asked for.
class Key {
 public:
  consteval Key(const char* key) : index_(find(key)) {}  // NOLINT: a key is written as its literal
  constexpr std::size_t index() const { return index_; }

 private:
  static consteval std::size_t find(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kJapanese); ++i)
      if (kJapanese[i].key == key) return i;
    throw "no text with this key in lang/ja.h";
  }
  std::size_t index_;
};

// A text of one table, as a player reads it (UTF-8).
class Text {
 public:
  constexpr explicit Text(std::string_view text) : text_(text) {}
  constexpr std::string_view view() const { return text_; }
  operator std::string() const { return std::string(text_); }

 private:
  std::string_view text_;
};

// One language's table.
class Words {
 public:
  constexpr Words(std::string_view code, std::span<const Entry> table) : code_(code), table_(table) {}
  // "ja", "en": what --lang, the settings, the page and a recording call it.
  constexpr std::string_view code() const { return code_; }
  constexpr Text operator()(Key key) const { return Text(table_[key.index()].text); }
  constexpr std::span<const Entry> entries() const { return table_; }

 private:
  std::string_view code_;
  std::span<const Entry> table_;
};

static_assert(keys_unique(kJapanese), "a key appears twice in lang/ja.h");
static_assert(check_parity<missing_in<kJapanese, kEnglish>(), "lang/en.h">(),
              "every key of lang/ja.h needs its line in lang/en.h");
static_assert(check_parity<missing_in<kEnglish, kJapanese>(), "lang/ja.h">(),
              "lang/en.h holds a key that lang/ja.h does not");
static_assert(same_order(kJapanese, kEnglish), "lang/en.h holds the keys of lang/ja.h in another order");

inline constexpr Words kJapaneseWords{"ja", kJapanese};
inline constexpr Words kEnglishWords{"en", kEnglish};
// Every language, the design's first: what a front end offers.
inline constexpr const Words* kLanguages[] = {&kJapaneseWords, &kEnglishWords};

// The language with this code; nullptr when there is none.
constexpr const Words* words_for(std::string_view code) {
  for (const Words* w : kLanguages)
    if (w->code() == code) return w;
  return nullptr;
}

// "ja, en": the codes a message offers when it is given an unknown one.
inline std::string known_codes() {
  std::string codes;
  for (const Words* w : kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(w->code());
  return codes;
}

}  // namespace lang
