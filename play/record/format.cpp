/*
 * Turns recording lines into values and back, one line per call, with no state kept between calls.
 * Reading splits a line into words and picks the alternative from the first word, falling back to
 * a time followed by an event kind; what does not fit comes back as Malformed with a reason.
 * Events are read and written through one table, which fixes the kind words and word counts for
 * both directions. The order of lines is left to the caller.
 */
#include "play/record/format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "play/speed.h"
#include "play/state/decimal.h"

namespace record {

namespace {

constexpr std::string_view kMagicWords = "ZAPPOLO recording";

// One row ties a kind to its word in the file and to its word count, which event_line checks
// before it picks out the event's own words.
struct KindName {
  Event::Kind kind;
  std::string_view word;
  size_t words;  // what follows the kind word, readings not counted
};
// clang-format off
constexpr std::array<KindName, 9> kKinds{{
    {Event::Kind::start,      "start",     0},
    {Event::Kind::timer,      "timer",     2},  // SCREEN TIMER
    {Event::Kind::key,        "key",       2},  // SCREEN CODE
    {Event::Kind::key_repeat, "repeat",    2},  // SCREEN CODE: the key held down
    {Event::Kind::click,      "click",     2},  // SCREEN CONTROL
    {Event::Kind::mouse_down, "mousedown", 5},  // SCREEN CONTROL BUTTON X Y
    {Event::Kind::mouse_move, "mousemove", 5},  // SCREEN CONTROL BUTTONS X Y
    {Event::Kind::close,      "close",     1},  // SCREEN
    {Event::Kind::focus,      "focus",     2},  // SCREEN CONTROL
}};
// clang-format on

const KindName& name_of(Event::Kind k) {
  // A new kind needs a row in kKinds: without one it falls back to the first row and is written as
  // a start line.
  for (const KindName& n : kKinds)
    if (n.kind == k) return n;
  return kKinds[0];
}

// The words are views into the line and hold only as long as its text does. A run of blanks and
// tabs is one gap, and no word is empty, which read_line relies on for w[0][0].
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t from = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > from) out.push_back(line.substr(from, i - from));
  }
  return out;
}

// A whole number written in digits only, within the type's range.
template <typename T>
std::optional<T> number(std::string_view w) {
  T v{};
  if (w.empty() || w[0] == '+') return std::nullopt;
  // from_chars takes a minus sign for signed types only, so a negative score reads but a negative
  // time does not. Stopping short is a failure too: for 12x, r.ptr is left at the x.
  const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
  if (r.ec != std::errc{} || r.ptr != w.data() + w.size()) return std::nullopt;
  return v;
}

// A finite decimal, read to the nearest single exactly as written.
std::optional<float> decimal(std::string_view w) {
  const auto v = state::parse_decimal(w);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::string text_of(float v) { return state::shortest_decimal(v); }

Malformed bad(std::string message) { return Malformed{std::move(message)}; }

// "T KIND …" past the time: the event's own words, then " = R …".
Line event_line(uint64_t time, const KindName& kind, const std::vector<std::string_view>& w) {
  // Without an = the event's words run to the end of the line. In "40 timer SCREEN CONTROL = 17
  // 18" end becomes 4, and 4 - 2 matches the timer's two words; 17 and 18 are the readings.
  size_t end = w.size();
  Event e;
  e.time = time;
  e.kind = kind.kind;
  for (size_t i = 2; i < w.size(); ++i)
    if (w[i] == "=") {
      end = i;
      if (i + 1 == w.size()) return bad("no clock reading after =");
      for (size_t j = i + 1; j < w.size(); ++j) {
        const auto r = number<uint32_t>(w[j]);
        if (!r) return bad("malformed clock reading " + std::string(w[j]));
        e.readings.push_back(*r);
      }
      break;
    }
  // read_line has made sure of two words, so end - 2 cannot wrap below zero. Once the count
  // matches, the indexes used below exist for that kind.
  if (end - 2 != kind.words) return bad(std::string(kind.word) + ": wrong number of words");
  if (kind.words >= 1) e.screen = w[2];
  if (kind.kind == Event::Kind::key || kind.kind == Event::Kind::key_repeat) {
    const auto code = number<uint16_t>(w[3]);
    if (!code) return bad("key: malformed key code " + std::string(w[3]));
    e.code = *code;
  } else if (kind.words >= 2) {
    e.control = w[3];
  }
  if (kind.words == 5) {
    const auto code = number<uint8_t>(w[4]);
    const bool press = kind.kind == Event::Kind::mouse_down;
    // A press names one button: 1, 2 or 4. A move carries the buttons held as a sum, so 0 to 7
    // pass: 3 is buttons 1 and 2 together.
    if (!code || (press ? (*code != 1 && *code != 2 && *code != 4) : *code > 7))
      return bad(std::string(kind.word) + ": malformed button " + std::string(w[4]));
    e.code = *code;
    const auto x = decimal(w[5]), y = decimal(w[6]);
    if (!x || !y) return bad(std::string(kind.word) + ": malformed coordinate");
    e.x = *x;
    e.y = *y;
  }
  return e;
}

Line end_line(uint64_t time, const std::vector<std::string_view>& w) {
  if (w.size() != 7) return bad("end: wrong number of words");
  const auto clock = number<uint32_t>(w[2]);
  const auto stage = number<int>(w[4]), score = number<int>(w[5]), life = number<int>(w[6]);
  if (!clock || !stage || !score || !life) return bad("end: malformed number");
  return End{time, *clock, std::string(w[3]), *stage, *score, *life};
}

}  // namespace

Line read_line(std::string_view text) {
  if (text.size() > kMaxLineBytes) return bad("longer than " + std::to_string(kMaxLineBytes) + " bytes");
  // The cast matters where char is signed: bytes of UTF-8 text above 127 would be negative and
  // refused as control characters. A carriage return is refused, so the caller has to strip it
  // first.
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return bad("control character in the line");
  const auto w = words_of(text);
  if (w.empty() || w[0][0] == '#') return Blank{};
  if (w[0] == "ZAPPOLO") {
    if (w.size() < 2 || w[1] != "recording") return bad("not a ZAPPOLO recording");
    if (w.size() != 3) return bad("malformed recording header");
    const auto v = number<int>(w[2]);
    if (!v) return bad("malformed recording version " + std::string(w[2]));
    return Magic{*v};
  }
  if (w[0] == "program") {
    if (w.size() != 2) return bad("program: wrong number of words");
    return Program{std::string(w[1])};
  }
  if (w[0] == "language") {
    const lang::Words* words = w.size() == 2 ? lang::words_for(w[1]) : nullptr;
    if (!words) return bad("language: needs one of " + lang::known_codes());
    return Language{words};
  }
  if (w[0] == "seed") {
    const auto s = w.size() == 2 ? number<uint32_t>(w[1]) : std::nullopt;
    if (!s) return bad("seed: needs one whole number from 0 to 4294967295");
    return Seed{*s};
  }
  if (w[0] == "speed") {
    const auto s = w.size() == 2 && !w[1].ends_with('%') ? play::parse_speed(w[1]) : std::nullopt;
    if (!s) return bad("speed: needs " + play::speed_choices());
    return Speed{*s};
  }
  if (w[0] == "digest") {
    const auto steps = w.size() == 3 ? number<uint64_t>(w[1]) : std::nullopt;
    uint64_t hash = 0;
    // write_digest pads with zeros, so a shorter hash is malformed; the r.ptr check refuses 16
    // characters that are not all hex digits.
    bool hex = w.size() == 3 && w[2].size() == 16;
    if (hex) {
      const auto r = std::from_chars(w[2].data(), w[2].data() + 16, hash, 16);
      hex = r.ec == std::errc{} && r.ptr == w[2].data() + 16;
    }
    if (!steps || !hex) return bad("digest: needs a step count and 16 hex digits");
    return Digest{*steps, hash};
  }
  const auto time = number<uint64_t>(w[0]);
  if (!time) return bad("unknown line " + std::string(w[0]));
  if (w.size() < 2) return bad("no event after the time");
  if (w[1] == "end") return end_line(*time, w);
  for (const KindName& k : kKinds)
    if (w[1] == k.word) return event_line(*time, k, w);
  return bad("unknown event " + std::string(w[1]));
}

std::string write_magic() { return std::string(kMagicWords) + " " + std::to_string(kFormatVersion); }
std::string write_program(std::string_view version) { return "program " + std::string(version); }
std::string write_language(const lang::Words& words) { return "language " + std::string(words.code()); }
std::string write_seed(uint32_t mix) { return "seed " + std::to_string(mix); }
std::string write_speed(int percent) { return "speed " + std::to_string(percent); }

// Mirrors event_line: key code 37 at time 1500, with one clock reading of 90, becomes "1500 key
// SCREEN 37 = 90". Screen and control names must be single words without blanks, because the
// reader counts words.
std::string write_event(const Event& e) {
  const KindName& k = name_of(e.kind);
  std::string s = std::to_string(e.time) + " " + std::string(k.word);
  if (k.words >= 1) s += " " + e.screen;
  if (e.kind == Event::Kind::key || e.kind == Event::Kind::key_repeat)
    s += " " + std::to_string(e.code);
  else if (k.words >= 2)
    s += " " + e.control;
  if (k.words == 5) s += " " + std::to_string(e.code) + " " + text_of(e.x) + " " + text_of(e.y);
  if (!e.readings.empty()) {
    s += " =";
    for (uint32_t r : e.readings) s += " " + std::to_string(r);
  }
  return s;
}

std::string write_digest(const Digest& d) {
  // Sixteen digits and the closing NUL; a hash of 31 is written as 000000000000001f.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(d.hash));
  return "digest " + std::to_string(d.steps) + " " + hex;
}

std::string write_end(const End& e) {
  return std::to_string(e.time) + " end " + std::to_string(e.clock) + " " + e.screen + " " +
         std::to_string(e.stage) + " " + std::to_string(e.score) + " " + std::to_string(e.life);
}

Event::Kind kind_of(const forms::Delivery& d) {
  using D = forms::Delivery::Kind;
  using E = Event::Kind;
  switch (d.kind) {
    case D::timer:
      return E::timer;
    case D::key:
      return d.repeat ? E::key_repeat : E::key;
    case D::click:
      return E::click;
    case D::mouse_down:
      return E::mouse_down;
    case D::mouse_move:
      return E::mouse_move;
    case D::close:
      return E::close;
    case D::focus:
      return E::focus;
  }
  // Program start is not a delivery; Recorder::start sets this kind itself.
  return E::start;
}

uint64_t digest_of(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : text) {
    // Without the cast, a byte above 127 in a signed char would flip the hash's upper bits as
    // well. The product wraps modulo 2^64, which unsigned arithmetic defines.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

}  // namespace record
