// The recording's text, one line at a time: what each kind of line holds, how
// it is written and how it is read back. Pure text in and out; the file is
// the front end's business. docs/recordings.md describes the same format for
// people.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "forms/delivery.h"
#include "lang/texts.h"

namespace record {

// The version this program writes and the only one it replays.
inline constexpr int kFormatVersion = 1;
// No line the program writes comes near this; a longer one is refused
// unread, however many words it would hold.
inline constexpr size_t kMaxLineBytes = 4096;
// A digest is written after every this many game steps (gated ticks).
inline constexpr uint64_t kDigestEverySteps = 20;

// "ZAPPOLO recording 1"
struct Magic {
  int version;
};
// "program 1.0.0": the version of the program that wrote it.
struct Program {
  std::string version;
};
// "language en": the language the game was played in, when not the
// design's Japanese (a recording without it is in Japanese). The state the
// digests hash holds the captions, so a replay must show the same words.
struct Language {
  const lang::Words* words;
};
// "seed 12345": what the front end mixed into every re-seed.
struct Seed {
  uint32_t mix;
};
// "speed 50": the game's clock ran at that percent of the design's pace
// (play/speed.h); only a slowed game has the line, before the seed. The
// times and readings are the game's own, as at any speed: only a replay in
// the window, which keeps the recorded pace, reads it.
struct Speed {
  int percent;
};

// "T start" and "T KIND ARGS…", each with " = R R …" when the game read the
// clock while handling it. T is milliseconds since the recording began.
struct Event {
  enum class Kind { start, timer, key, key_repeat, click, mouse_down, mouse_move, close, focus };
  uint64_t time = 0;
  Kind kind = Kind::start;
  std::string screen;   // design name; for keys the screen on view
  std::string control;  // NAME or NAME(INDEX)
  int code = 0;         // key code, button, or buttons held
  float x = 0, y = 0;   // twips from the control's top-left corner
  std::vector<uint32_t> readings;
};

// "digest STEPS HASH": the state after that many game steps.
struct Digest {
  uint64_t steps;
  uint64_t hash;
};

// "T end CLOCK SCREEN STAGE SCORE LIFE": the clock reading at the end and, for
// people reading the file, where the game stood ("-": no screen, it ended).
struct End {
  uint64_t time;
  uint32_t clock;
  std::string screen;
  int stage;
  int score;
  int life;
};

// A line read back: one of the above, nothing (blank or "#" comment), or what
// is wrong with it.
struct Blank {};
struct Malformed {
  std::string message;
};
using Line = std::variant<Blank, Magic, Program, Language, Seed, Speed, Event, Digest, End, Malformed>;

// Reads one line, without its line end. Never throws; any byte sequence
// gives one of the alternatives.
Line read_line(std::string_view text);

// The text of each line, without a line end.
std::string write_magic();
std::string write_program(std::string_view version);
std::string write_language(const lang::Words& words);
std::string write_seed(uint32_t mix);
std::string write_speed(int percent);
std::string write_event(const Event& e);
std::string write_digest(const Digest& d);
std::string write_end(const End& e);

// The recorded kind of a runtime delivery.
Event::Kind kind_of(const forms::Delivery& d);

// 64-bit FNV-1a: the digest of a state line.
uint64_t digest_of(std::string_view text);

}  // namespace record
