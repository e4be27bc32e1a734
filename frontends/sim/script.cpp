/*
 * Carries out script lines: run_line() splits a line into words, matches the first against the
 * known commands and checks the rest before it acts on the game. The pointer commands find their
 * control by name on the screen on view, and `shot` draws that screen into a PNG. Failures return
 * false with the reason in `error`. A line refused for its words leaves the game as it was, but a
 * `ticks` that runs out of time has already moved the clock.
 */
#include "frontends/sim/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

#include "frontends/sim/shot_file.h"
#include "play/state/state_line.h"
#include "render/png.h"
#include "render/renderer.h"
#include "text/ttf_text.h"

namespace sim {

std::optional<uint64_t> whole(const std::string& s, uint64_t max) {
  if (s.empty()) return std::nullopt;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(c - '0');  // max is far below 2^64 / 10: no overflow
    // Tested after every digit, so v is at most max before the next multiplication. With max 16,
    // "170" is refused at 17, while "0016" gives 16.
    if (v > max) return std::nullopt;
  }
  return v;
}

namespace {

constexpr uint64_t kMaxWhole = 2147483647;

// Splits at runs of white space and knows no quoting, so a shot path with a space in it counts as
// two words.
std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A decimal number: optional sign, digits with an optional fraction, an
// optional exponent. Any size: a value beyond the float range reaches the
// game as an infinity, which it clamps.
std::optional<float> decimal(const std::string& s) {
  size_t i = 0;
  auto digits = [&] {
    const size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - from;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Digits on both sides of the point are counted together: "5." and ".5" pass, "." and "+" do
  // not.
  size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
    if (digits() == 0) return std::nullopt;
  }
  // strtod alone would also take "inf", "nan" and hexadecimal, and would ignore trailing text.
  // Here "0x10" is refused because the scan stops at the x, with i at 1.
  if (i != s.size()) return std::nullopt;
  return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

struct Target {
  forms::Screen* screen;
  forms::ControlId id;
};

// A control of the screen on view, written NAME or NAME(INDEX).
std::optional<Target> control(Game& game, const std::string& text) {
  forms::Screen* screen = game.rt.on_view();
  if (!screen) return std::nullopt;
  std::vector<forms::ControlRef> refs;
  screen->list_controls(refs);
  // The whole text must match, index included; the first match in the screen's own order is taken.
  for (const auto& ref : refs)
    if (ref.id.text() == text) return Target{screen, ref.id};
  return std::nullopt;
}

}  // namespace

// Members are built in the order the class declares them: clock_, run_ on that clock, game_ as a
// reference into run_, then driver_, which needs game_.rt. Reordering them in the header would
// hand one a reference to something not yet built.
Session::Session(uint32_t start_clock, uint32_t seed, std::FILE* out, render::TextRasterizer* text,
                 std::ostream* record, const lang::Words& words)
    : clock_(start_clock),
      run_(clock_, seed, words),
      driver_(clock_, game_.rt),
      out_(out),
      shared_text_(text) {
  // Attached before start(), so that the recording covers the run from its beginning.
  if (record) run_.record(*record);
  run_.start();
}

// A recording, if any, is closed with the session.
Session::~Session() { run_.finish(); }

bool Session::run_line(const std::string& raw, std::string& error) {
  const auto w = words_of(raw);
  // Blank lines and comments succeed before any other check, so they may also follow the end of
  // the program.
  if (w.empty() || w[0][0] == '#') return true;
  const std::string& cmd = w[0];
  // Counts the words after the command: `shot a.png 2` has three words and is checked as 2.
  auto arity = [&](size_t lo, size_t hi) {
    if (w.size() - 1 < lo || w.size() - 1 > hi) {
      error = cmd + ": wrong number of words";
      return false;
    }
    return true;
  };
  auto bad = [&](const std::string& what) {
    error = cmd + ": " + what;
    return false;
  };
  static const char* const kCommands[] = {"wait",      "ticks", "key",  "click", "mousedown",
                                          "mousemove", "close", "dump", "shot"};
  // Unknown names stop here, because the code at the end takes whatever is left for a pointer
  // command. A new command needs an entry in the list and a branch of its own.
  if (std::none_of(std::begin(kCommands), std::end(kCommands), [&](const char* c) { return cmd == c; }))
    return bad("unknown command");
  if (game_.rt.ended() && cmd != "dump") return bad("the program has ended");

  if (cmd == "dump") {
    if (!arity(0, 0)) return false;
    const std::string state = state::state_line(game_, clock_.timeGetTime()) + "\n";
    // stdio buffers, so fwrite can succeed on output that later fails; the flush brings the error
    // out at this line.
    if (std::fwrite(state.data(), 1, state.size(), out_) != state.size() || std::fflush(out_) != 0) {
      error = std::string("cannot write standard output: ") + std::strerror(errno);
      output_failed_ = true;
      return false;
    }
    return true;
  }
  if (cmd == "wait" || cmd == "ticks") {
    if (!arity(1, 1)) return false;
    const auto n = whole(w[1], kMaxWhole);
    if (!n) return bad("malformed number " + w[1]);
    if (cmd == "wait") {
      driver_.wait(*n);
      return true;
    }
    if (!driver_.ticks(*n)) return bad("600000 ms passed before the ticks were done");
    return true;
  }
  if (cmd == "key") {
    if (!arity(1, 1)) return false;
    const auto code = whole(w[1], 65535);
    if (!code) return bad("malformed key code " + w[1]);
    game_.rt.key_down(static_cast<int>(*code));
    return true;
  }
  if (cmd == "close") {
    if (!arity(0, 0)) return false;
    game_.rt.close(*game_.rt.on_view());
    return true;
  }
  if (cmd == "shot") {
    if (!arity(1, 2)) return false;
    // Stays 1 when no scale is given, so the error below reads w[2] only when that word exists.
    std::optional<uint64_t> scale = 1;
    if (w.size() == 3) scale = whole(w[2], 16);
    if (!scale || *scale < 1) return bad("malformed scale " + w[2]);
    return shot(w[1], static_cast<int>(*scale), error);
  }
  // The control commands.
  const size_t words = cmd == "click" ? 1 : cmd == "mousedown" ? 4 : 3;
  if (!arity(words, words)) return false;
  const auto target = control(game_, w[1]);
  if (!target) return bad("unknown control " + w[1]);
  if (cmd == "click") {
    game_.rt.click(*target->screen, target->id);
    return true;
  }
  // Index of X, with Y right after it: `mousedown NAME BUTTON X Y` has them at 3 and 4, `mousemove
  // NAME X Y` at 2 and 3. The word count is already checked.
  const size_t at = cmd == "mousedown" ? 3 : 2;
  const auto x = decimal(w[at]);
  const auto y = decimal(w[at + 1]);
  if (!x || !y) return bad("malformed coordinate");
  if (cmd == "mousedown") {
    const auto button = whole(w[2], forms::mouse::middle);
    if (!button ||
        (*button != forms::mouse::left && *button != forms::mouse::right && *button != forms::mouse::middle))
      return bad("malformed button " + w[2]);
    game_.rt.mouse_down(*target->screen, target->id, static_cast<int>(*button), *x, *y);
  } else {
    game_.rt.mouse_move(*target->screen, target->id, 0, *x, *y);
  }
  return true;
}

bool Session::shot(const std::string& path, int scale, std::string& error) {
  forms::Screen* screen = game_.rt.on_view();
  if (!screen) {
    error = "shot: no screen on view";
    return false;
  }
  // Opened once and kept for later shots. A failed open leaves text_ null, so the next shot tries
  // again.
  if (!shared_text_ && !text_) {
    std::string why;
    text_ = text::open_ttf_text(why);
    if (!text_) {
      error = "shot: " + why;
      return false;
    }
  }
  render::Frame frame;
  render::render_screen(*screen, scale, shared_text_ ? *shared_text_ : *text_, frame);
  std::string why;
  if (!write_shot_file(path, render::encode_png(frame), why)) {
    error = "shot: cannot write " + path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace sim
