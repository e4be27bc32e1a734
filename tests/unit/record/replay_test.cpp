// A recorded game replays to the very state it was recorded in; a changed
// event is caught at the first digest after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "play/record/format.h"
#include "play/record/replayer.h"
#include "recording_fixture.h"

namespace {

const std::string& recording() {
  static const std::string text = RecordedGame().play_to_the_end();
  return text;
}

}  // namespace

TEST(Replay, EndsInTheStateTheGameWasRecordedIn) {
  RecordedGame live;
  const std::string text = live.play_to_the_end();
  ASSERT_TRUE(live.game.rt.ended());
  EXPECT_GT(live.game.rt.gated_ticks(), 200u);

  record::Replayer replay(text);
  EXPECT_EQ(replay.run(), record::Replayer::Progress::finished) << replay.report();
  EXPECT_EQ(replay.report(), "");
  ASSERT_NE(replay.game(), nullptr);
  EXPECT_EQ(state::state_line(*replay.game(), replay.clock()), live.final_state());
}

// What a front end notes in a recording (a game's best score) is one line
// that every replay skips.
TEST(Replay, ANoteIsOneLineTheReplaySkips) {
  RecordedGame live;
  live.recorder->note("score easy 1 1\nand more");
  const std::string text = live.play_to_the_end();
  EXPECT_NE(text.find("\n# score easy 1 1 and more\n"), std::string::npos) << text.substr(0, 200);
  record::Replayer replay(text);
  EXPECT_EQ(replay.run(), record::Replayer::Progress::finished) << replay.report();
  EXPECT_EQ(state::state_line(*replay.game(), replay.clock()), live.final_state());
}

TEST(Replay, RecordsEveryKindOfEvent) {
  const std::string& text = recording();
  for (const char* kind :
       {" start", " timer Form1 Timer1 = ", " key Form4 9", " repeat Form2 39", " focus Form4 Command1(0)",
        " click Form1 Command1", " mousemove Form2 Label1 0 3000 40",
        " mousedown Form2 Label1 4 1234.5 60.25", " click Form2 Label2", " close Form3", " end "})
    EXPECT_NE(text.find(kind), std::string::npos) << kind;
  EXPECT_NE(text.find("\ndigest 20 "), std::string::npos);
}

TEST(Replay, EveryLineReadsBackAsItWasWritten) {
  for (const std::string& line : lines_of(recording())) {
    const record::Line l = record::read_line(line);
    std::string again;
    if (const auto* e = std::get_if<record::Event>(&l)) again = record::write_event(*e);
    if (const auto* d = std::get_if<record::Digest>(&l)) again = record::write_digest(*d);
    if (const auto* e = std::get_if<record::End>(&l)) again = record::write_end(*e);
    if (const auto* m = std::get_if<record::Magic>(&l)) again = m->version == 1 ? record::write_magic() : "";
    if (const auto* p = std::get_if<record::Program>(&l)) again = record::write_program(p->version);
    if (const auto* s = std::get_if<record::Seed>(&l)) again = record::write_seed(s->mix);
    if (const auto* w = std::get_if<record::Language>(&l)) again = record::write_language(*w->words);
    EXPECT_EQ(again, line);
  }
}

// The lunge key replaced by a key the stage ignores: the game parts from
// its recording there, and the first digest after it says so.
TEST(Replay, AnEditedEventDivergesAtTheFirstDigestAfterIt) {
  auto lines = lines_of(recording());
  size_t edited = 0;
  for (size_t i = 0; i < lines.size() && !edited; ++i)
    if (const auto at = lines[i].find(" key Form2 90"); at != std::string::npos) {
      lines[i] = lines[i].substr(0, at) + " key Form2 16";
      edited = i;
    }
  ASSERT_NE(edited, 0u);
  size_t digest = edited;
  while (!lines[digest].starts_with("digest ")) ++digest;

  record::Replayer replay(text_of(lines));
  EXPECT_EQ(replay.run(), record::Replayer::Progress::diverged);
  EXPECT_TRUE(replay.report().starts_with("replay diverged at line " + std::to_string(digest + 1) +
                                          ": expected digest "))
      << replay.report();
}

// A gated tick left out: the replay parts from the recording at once (a
// timer the tick would have started, or a gate open where it was shut) and
// says so within the next few lines, without waiting for a digest.
TEST(Replay, AMissingTimerEventDivergesWithinAFewLines) {
  auto lines = lines_of(recording());
  size_t dropped = 0;
  for (size_t i = 0; i < lines.size() && !dropped; ++i)
    if (lines[i].find(" timer Form2 Timer1 = ") != std::string::npos &&
        std::count(lines[i].begin(), lines[i].end(), ' ') == 6)  // one that passed the gate
      dropped = i;
  ASSERT_NE(dropped, 0u);
  lines.erase(lines.begin() + static_cast<long>(dropped));

  record::Replayer replay(text_of(lines));
  EXPECT_EQ(replay.run(), record::Replayer::Progress::diverged);
  const std::string prefix = "replay diverged at line ";
  ASSERT_TRUE(replay.report().starts_with(prefix)) << replay.report();
  const size_t line = std::stoul(replay.report().substr(prefix.size()));
  EXPECT_GT(line, dropped);
  EXPECT_LE(line, dropped + 3) << replay.report();
}

TEST(Replay, ACutRecordingReplaysUpToTheCutThenSaysItIsTruncated) {
  auto lines = lines_of(recording());
  lines.resize(lines.size() / 2);
  record::Replayer replay(text_of(lines));
  EXPECT_EQ(replay.run(), record::Replayer::Progress::malformed);
  EXPECT_EQ(replay.report(), "error: line " + std::to_string(lines.size() + 1) +
                                 ": the recording stops before its end line (truncated)");
  ASSERT_NE(replay.game(), nullptr);
  EXPECT_GT(replay.game()->rt.gated_ticks(), 100u);
}
