#include "play/key_bindings.h"

#include <algorithm>
#include <array>

#include "forms/input_codes.h"
#include "lang/marks.h"
#include "lang/texts.h"
#include "play/key_names.h"

namespace play {

namespace {

constexpr StageKeyRow kStageKeys[] = {
    {StageKey::walk_left, "key_left", forms::key::left, lang::Key("keys.walk_left")},
    {StageKey::walk_right, "key_right", forms::key::right, lang::Key("keys.walk_right")},
    {StageKey::lunge, "key_lunge", forms::key::z, lang::Key("keys.lunge")},
    {StageKey::stall, "key_stall", forms::key::x, lang::Key("keys.stall")},
    {StageKey::pause, "key_pause", forms::key::a, lang::Key("keys.pause")},
};

// A design key whose job went to another key gives this plus its own code:
// from 256 up, "any other key", which only stops the walk.
constexpr int kFreedKeys = 256;

// The short names players write, beside the table's position names.
struct Alias {
  std::string_view name;
  int code;
};
constexpr Alias kAliases[] = {
    {"Left", forms::key::left},    {"Right", forms::key::right},  {"Up", forms::key::up},
    {"Down", forms::key::down},    {"Return", forms::key::enter}, {"Enter", forms::key::enter},
    {"Esc", forms::key::escape},   {"Shift", forms::key::shift},  {"Ctrl", forms::key::ctrl},
    {"Control", forms::key::ctrl}, {"Alt", forms::key::alt},      {"Meta", forms::key::meta_left},
};

// The keys a front end keeps for itself (the help, full screen, the page's
// and the browser's own keys): a press of one never reaches the stage, so
// none can be a stage key. The same on the desktop and the page, so that a
// binding means the same on both.
struct Kept {
  int code;
  lang::Key why;
};
constexpr Kept kKept[] = {
    {forms::key::f1, lang::Key("keys.kept.help")},
    {forms::key::f11, lang::Key("keys.kept.fullscreen")},
    {forms::key::f2, lang::Key("keys.kept.outside")},         // F2: the page's pads, the best scores
    {forms::key::f4, lang::Key("keys.kept.outside")},         // F4: the page's close
    {forms::key::f5, lang::Key("keys.kept.outside")},         // F5: the browser's reload
    {forms::key::f12, lang::Key("keys.kept.outside")},        // F12: screenshots, the browser's tools
    {forms::key::tab, lang::Key("keys.kept.outside")},        // the page's focus
    {forms::key::ctrl, lang::Key("keys.kept.outside")},       // every Ctrl shortcut
    {forms::key::meta_left, lang::Key("keys.kept.outside")},  // the Meta (Windows) keys
    {forms::key::meta_right, lang::Key("keys.kept.outside")},
};

bool same_name(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char p, char q) { return lower(p) == lower(q); });
}

// "Z は突きのキーです"-style: the message with the key and the stage key it
// belongs to.
std::string taken_message(const lang::Words& words, int code, StageKey holder) {
  static constexpr lang::Key kTaken[] = {lang::Key("keys.taken.walk_left"),
                                         lang::Key("keys.taken.walk_right"), lang::Key("keys.taken.lunge"),
                                         lang::Key("keys.taken.stall"), lang::Key("keys.taken.pause")};
  return lang::fill(words(kTaken[static_cast<size_t>(holder)]).view(), {{"key", key_shown_name(code)}});
}

}  // namespace

std::span<const StageKeyRow> stage_keys() { return kStageKeys; }

const StageKeyRow& stage_key(StageKey key) { return kStageKeys[static_cast<size_t>(key)]; }

int key_by_name(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    return code_of_character(static_cast<char32_t>(static_cast<unsigned char>(c)));
  }
  for (const Alias& alias : kAliases)
    if (same_name(alias.name, name)) return alias.code;
  for (const KeyName& k : key_names())
    if (!k.position.empty() && same_name(k.position, name)) return k.code;
  return 0;
}

std::string key_setting_name(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
    return std::string(1, static_cast<char>(code));
  for (const Alias& alias : kAliases)
    if (alias.code == code) return std::string(alias.name);
  for (const KeyName& k : key_names())
    if (k.code == code && !k.position.empty()) return std::string(k.position);
  return "";
}

std::string key_shown_name(int code) {
  switch (code) {
    case forms::key::left:
      return "←";
    case forms::key::right:
      return "→";
    case forms::key::up:
      return "↑";
    case forms::key::down:
      return "↓";
    default:
      return key_setting_name(code);
  }
}

KeyBindings::KeyBindings() {
  for (const StageKeyRow& row : kStageKeys) codes_[static_cast<size_t>(row.key)] = row.design_code;
}

int KeyBindings::on_stage(int code) const {
  for (const StageKeyRow& row : kStageKeys)
    if (bound(row.key) == code) return row.design_code;
  for (const StageKeyRow& row : kStageKeys)
    if (row.design_code == code) return kFreedKeys + code;
  return code;
}

std::string KeyBindings::setting_lines() const {
  std::string out;
  for (const StageKeyRow& row : kStageKeys)
    out += std::string(row.setting) + " = " + key_setting_name(bound(row.key)) + "\n";
  return out;
}

void KeyChoice::wish(StageKey key, std::string_view name, int line, std::vector<KeyProblem>& problems) {
  const std::string asked = std::string(stage_key(key).setting) + " = " + std::string(name);
  const int code = key_by_name(name);
  if (!code) {
    problems.push_back({line, asked, lang::fill(words_("keys.unknown").view(), {{"name", name}})});
    return;
  }
  for (const Kept& kept : kKept)
    if (kept.code == code) {
      problems.push_back({line, asked, lang::fill(words_(kept.why).view(), {{"key", key_shown_name(code)}})});
      return;
    }
  wishes_[static_cast<size_t>(key)] = {code, line, asked};
}

KeyBindings KeyChoice::settle(std::vector<KeyProblem>& problems) const {
  KeyBindings b;
  std::array<bool, 5> asked{};
  for (size_t i = 0; i < wishes_.size(); ++i)
    if (wishes_[i].code) {
      b.codes_[i] = wishes_[i].code;
      asked[i] = true;
    }
  // Why each stage key's wish was refused; empty: it was not. Each is
  // refused once at most: it is then on its design key for good.
  std::array<std::string, 5> refused;
  // Each refusal puts a stage key back on its design key, which no other
  // design key shares: so this ends, at the latest once all five are back.
  for (bool clash = true; clash;) {
    clash = false;
    for (size_t i = 0; i < b.codes_.size() && !clash; ++i)
      for (size_t j = i + 1; j < b.codes_.size() && !clash; ++j) {
        if (b.codes_[i] != b.codes_[j]) continue;
        clash = true;
        // The one the player moved gives way: of two moved, the later line.
        size_t gives = asked[i] && (!asked[j] || wishes_[i].line > wishes_[j].line) ? i : j;
        const size_t keeps = gives == i ? j : i;
        refused[gives] = taken_message(words_, b.codes_[gives], kStageKeys[keeps].key);
        b.codes_[gives] = kStageKeys[gives].design_code;
        asked[gives] = false;
      }
  }
  // Said in line order.
  for (std::array<bool, 5> told{};;) {
    size_t next = refused.size();
    for (size_t i = 0; i < refused.size(); ++i)
      if (!refused[i].empty() && !told[i] && (next == refused.size() || wishes_[i].line < wishes_[next].line))
        next = i;
    if (next == refused.size()) break;
    told[next] = true;
    problems.push_back({wishes_[next].line, wishes_[next].asked, refused[next]});
  }
  return b;
}

bool bind_all(std::span<const std::string> names, KeyBindings& out, std::vector<KeyProblem>& problems,
              const lang::Words& words) {
  const size_t before = problems.size();
  KeyChoice choice(words);
  for (size_t i = 0; i < names.size() && i < std::size(kStageKeys); ++i)
    if (!names[i].empty()) choice.wish(kStageKeys[i].key, names[i], static_cast<int>(i) + 1, problems);
  const KeyBindings settled = choice.settle(problems);
  if (problems.size() != before) return false;
  out = settled;
  return true;
}

}  // namespace play
