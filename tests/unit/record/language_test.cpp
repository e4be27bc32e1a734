// A game played in English says so in its recording's header, and replays in
// English: the digests hash the captions, so the same events shown in
// Japanese part from it. A Japanese game's header is as it always was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "play/record/format.h"
#include "play/record/replayer.h"
#include "recording_fixture.h"

namespace {

TEST(RecordedLanguage, OnlyAGameNotInJapaneseNamesItsLanguage) {
  const auto japanese = lines_of(RecordedGame().play_to_the_end());
  ASSERT_GE(japanese.size(), 4u);
  EXPECT_TRUE(japanese[2].starts_with("seed ")) << japanese[2];
  const auto english = lines_of(RecordedGame(lang::kEnglishWords).play_to_the_end());
  ASSERT_GE(english.size(), 4u);
  EXPECT_EQ(english[2], "language en");
  EXPECT_EQ(english[3], japanese[2]);
}

TEST(RecordedLanguage, AnEnglishGameReplaysInEnglishAndNotInJapanese) {
  RecordedGame live(lang::kEnglishWords);
  const std::string text = live.play_to_the_end();
  record::Replayer replay(text);
  EXPECT_EQ(replay.run(), record::Replayer::Progress::finished) << replay.report();
  ASSERT_NE(replay.game(), nullptr);
  EXPECT_EQ(state::state_line(*replay.game(), replay.clock()), live.final_state());

  auto lines = lines_of(text);
  lines.erase(lines.begin() + 2);  // the language line
  record::Replayer in_japanese(text_of(lines));
  EXPECT_EQ(in_japanese.run(), record::Replayer::Progress::diverged);
  EXPECT_NE(in_japanese.report().find("expected digest"), std::string::npos) << in_japanese.report();
}

TEST(RecordedLanguage, ABadLanguageLineIsRefused) {
  const std::string head = "ZAPPOLO recording 1\nprogram 1.0.0\n";
  const struct {
    std::string header;
    std::string report;
  } cases[] = {
      {head + "language fr\nseed 1\n", "error: line 3: language: needs one of ja, en"},
      {head + "language\nseed 1\n", "error: line 3: language: needs one of ja, en"},
      {head + "language en en\nseed 1\n", "error: line 3: language: needs one of ja, en"},
      {head + "language en\nlanguage ja\nseed 1\n", "error: line 4: a second language line"},
      {head + "seed 1\nlanguage en\n", "error: line 4: expected the start event"},
  };
  for (const auto& c : cases) {
    record::Replayer replay(c.header + "0 start\n");
    EXPECT_EQ(replay.run(), record::Replayer::Progress::malformed) << c.header;
    EXPECT_EQ(replay.report(), c.report) << c.header;
  }
}

}  // namespace
