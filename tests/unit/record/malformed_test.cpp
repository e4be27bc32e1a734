// Recordings that are not right: each is refused with the line that is wrong
// and why, after everything before it has been replayed, and never crashes.
#include <gtest/gtest.h>

#include <string>

#include "play/record/replayer.h"

namespace {

// The start of a real recording: the title screen, Space on its first
// button, the story screen's first ticks.
const std::string kHead =
    "ZAPPOLO recording 1\n"
    "program 1.0.0\n"
    "seed 1\n"
    "0 start\n"
    "0 key Form4 32 = 0\n"
    "15 timer Form1 Timer1 = 15\n"
    "30 timer Form1 Timer1 = 30\n"
    "45 timer Form1 Timer1 = 45\n"
    "60 timer Form1 Timer1 = 60 60\n";

struct Case {
  const char* what;
  // Built from kHead when the program starts. Globals of one source file are initialised in the
  // order they are written, so kHead has to stay above kCases.
  std::string text;
  // malformed is for text that cannot be accepted as a recording, diverged for a well-formed line
  // the replayed game does not agree with. The digest "abc" is malformed for its length, while
  // "0123456789abcdef" has the right form and diverges because the game's own digest differs.
  record::Replayer::Progress status;
  // Only the beginning of the report. The digest case stops after "got ", so the digest the game
  // really had need not be written here. It is empty for the cases that finish.
  std::string report;
};

using S = record::Replayer::Progress;

// clang-format off
const Case kCases[] = {
    {"a whole one", kHead + "60 end 60 Form1 1 0 6\n", S::finished, ""},
    {"empty", "", S::malformed, "error: line 1: empty file: not a ZAPPOLO recording"},
    {"not a recording", "wait 100\n", S::malformed, "error: line 1: unknown line wait"},
    {"another program's", "ZAPPOLO script 1\n", S::malformed, "error: line 1: not a ZAPPOLO recording"},
    {"a later version", "ZAPPOLO recording 2\nprogram 9.0\nseed 1\n", S::malformed,
     "error: line 1: unknown recording version 2 (this program replays version 1)"},
    {"no program line", "ZAPPOLO recording 1\nseed 1\n", S::malformed, "error: line 2: expected the program line"},
    {"a seed too large", "ZAPPOLO recording 1\nprogram 1.0.0\nseed 4294967296\n", S::malformed,
     "error: line 3: seed: needs one whole number from 0 to 4294967295"},
    {"a slowed game's", "ZAPPOLO recording 1\nprogram 1.0.0\nspeed 50\n" + kHead.substr(kHead.find("seed")) +
     "60 end 60 Form1 1 0 6\n", S::finished, ""},
    {"a speed not offered", "ZAPPOLO recording 1\nprogram 1.0.0\nspeed 60\nseed 1\n", S::malformed,
     "error: line 3: speed: needs 100, 75 or 50"},
    {"a speed with its sign", "ZAPPOLO recording 1\nprogram 1.0.0\nspeed 50%\nseed 1\n", S::malformed,
     "error: line 3: speed: needs 100, 75 or 50"},
    {"a speed after the seed", "ZAPPOLO recording 1\nprogram 1.0.0\nseed 1\nspeed 50\n", S::malformed,
     "error: line 4: expected the start event"},
    {"a speed among the events", kHead + "speed 75\n", S::malformed, "error: line 10: a header line among the events"},
    {"no start", "ZAPPOLO recording 1\nprogram 1.0.0\nseed 1\n0 key Form4 32\n", S::malformed,
     "error: line 4: expected the start event"},
    {"an unknown event", kHead + "70 jump Form1\n", S::malformed, "error: line 10: unknown event jump"},
    {"an unknown screen", kHead + "70 timer Form9 Timer1 = 70\n", S::malformed, "error: line 10: unknown screen Form9"},
    {"an unknown control", kHead + "70 click Form1 Command7\n", S::malformed,
     "error: line 10: unknown control Command7 of Form1"},
    {"an array index out of range", kHead + "70 timer Form1 Timer1(3) = 70\n", S::malformed,
     "error: line 10: unknown control Timer1(3) of Form1"},
    {"a button fired as a timer", kHead + "70 timer Form1 Command1\n", S::malformed,
     "error: line 10: Command1 of Form1 is not a timer"},
    {"a word too many", kHead + "70 close Form1 now\n", S::malformed, "error: line 10: close: wrong number of words"},
    {"a key code too large", kHead + "70 key Form1 65536\n", S::malformed,
     "error: line 10: key: malformed key code 65536"},
    {"a button that is none", kHead + "70 mousedown Form1 Command1 3 0 0\n", S::malformed,
     "error: line 10: mousedown: malformed button 3"},
    {"a coordinate that is no number", kHead + "70 mousemove Form1 Command1 0 nan 0\n", S::malformed,
     "error: line 10: mousemove: malformed coordinate"},
    {"a coordinate beyond a single", kHead + "70 mousemove Form1 Command1 0 1e999 0\n", S::malformed,
     "error: line 10: mousemove: malformed coordinate"},
    {"a reading that is no number", kHead + "75 timer Form1 Timer1 = x\n", S::malformed,
     "error: line 10: malformed clock reading x"},
    {"nothing after =", kHead + "75 timer Form1 Timer1 =\n", S::malformed, "error: line 10: no clock reading after ="},
    {"a digest too short", kHead + "digest 1 abc\n", S::malformed,
     "error: line 10: digest: needs a step count and 16 hex digits"},
    {"time going back", kHead + "50 timer Form1 Timer1 = 75\n", S::malformed, "error: line 10: the time goes back"},
    {"a second start", kHead + "70 start\n", S::malformed, "error: line 10: a second start event"},
    {"a header among the events", kHead + "seed 2\n", S::malformed, "error: line 10: a header line among the events"},
    {"a control character", kHead + "75 timer Form1\x01 Timer1\n", S::malformed,
     "error: line 10: control character in the line"},
    {"a line after the end", kHead + "60 end 60 Form1 1 0 6\n75 key Form1 32\n", S::malformed,
     "error: line 11: a line after the end line"},
    {"cut after a line", kHead, S::malformed,
     "error: line 10: the recording stops before its end line (truncated)"},
    {"cut inside a line", kHead + "75 timer Form1 Tim", S::malformed,
     "error: line 10: the last line has no line end (truncated)"},
    {"a digest that differs", kHead + "digest 1 0123456789abcdef\n", S::diverged,
     "replay diverged at line 10: expected digest 0123456789abcdef after 1 steps, got "},
    {"more readings than the game takes", kHead + "75 timer Form1 Timer1 = 75 76\n", S::diverged,
     "replay diverged at line 10: expected 2 clock readings, got 1"},
    {"a key for a screen not on view", kHead + "75 key Form2 39\n", S::diverged,
     "replay diverged at line 10: expected a key for Form2, got Form1 on view"},
    {"a screen not loaded", kHead + "75 timer Form2 Timer1 = 75\n", S::diverged,
     "replay diverged at line 10: expected an event for Form2, got Form2 not loaded"},
    {"a timer that is off", kHead + "75 timer Form1 Timer2\n", S::diverged,
     "replay diverged at line 10: expected Timer2 of Form1 running, got it stopped"},
    {"an end somewhere else", kHead + "60 end 60 Form3 1 999 6\n", S::diverged,
     "replay diverged at line 10: expected screen Form3, stage 1, score 999, life 6, got screen Form1, stage 1, "
     "score 0, life 6"},
};
// clang-format on

}  // namespace

TEST(MalformedRecording, EachIsRefusedAtItsLineWithItsReason) {
  for (const Case& c : kCases) {
    // A new replayer for each case, so no game or clock carries over from the one before.
    record::Replayer replay(c.text);
    EXPECT_EQ(replay.run(), c.status) << c.what;
    // An expected report that is empty is the beginning of any text, so this check alone would let
    // a finished case pass with an error in its report. The next line closes that gap.
    EXPECT_TRUE(replay.report().starts_with(c.report)) << c.what << ": " << replay.report();
    EXPECT_EQ(replay.report().empty(), c.report.empty()) << c.what;
  }
}

TEST(MalformedRecording, WhatCameBeforeTheFaultIsReplayed) {
  record::Replayer replay(kHead + "70 jump Form1\n");
  // The status is not looked at here: the same text is the "an unknown event" case above, which
  // expects malformed.
  replay.run();
  // Stops the test if there is no game, since the lines below reach through the pointer.
  ASSERT_NE(replay.game(), nullptr);
  EXPECT_TRUE(replay.game()->form1.loaded());
  // 60 comes from the last good line, "60 timer Form1 Timer1 = 60 60".
  EXPECT_EQ(replay.game()->m.LastTick, 60u);
  // The refused line carries the time 70, and that must not have moved the clock on from 60.
  EXPECT_EQ(replay.clock(), 60u);
}

// Every prefix of a real recording, cut anywhere, byte by byte: refused or
// finished, never a crash.
TEST(MalformedRecording, AnyCutIsSafe) {
  const std::string whole = kHead + "60 end 60 Form1 1 0 6\n";
  // n runs from 0, the empty file, up to and including the full length, the one text that must
  // finish.
  for (size_t n = 0; n <= whole.size(); ++n) {
    record::Replayer replay(whole.substr(0, n));
    const auto status = replay.run();
    // Checks both directions: the whole text finishes and no shorter one does. The closest call is
    // n one below the full length, where only the last line end is gone: "60 end 60 Form1 1 0 6"
    // reads complete, yet must be refused, because without its line end nothing shows that the
    // last number was not cut short.
    EXPECT_EQ(status == S::finished, n == whole.size()) << n;
  }
}
