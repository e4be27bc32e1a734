// The best-scores table: where a game goes among the ten (ties, a full
// table, a game of no points), its names, its text read back line by line
// (and what a bad line says), and the moment a game enters it.
#include "play/scores/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/scores/game_end.h"
#include "play/scores/table_text.h"
#include "support/harness.h"

namespace {

using scores::Difficulty;
using scores::Score;

// Only the points are required; the defaults make games that differ just in what a case is about.
// Speed 100 is full speed, which the listing leaves out.
Score game(int points, int stage = 1, const char* when = "2026-12-21T10:00:00", const char* name = "") {
  return Score{.points = points, .stage = stage, .when = when, .speed = 100, .name = name};
}

// Reduces a list to its points, so that its order can be compared at a glance.
std::vector<int> points_of(const std::vector<Score>& list) {
  std::vector<int> out;
  for (const Score& s : list) out.push_back(s.points);
  return out;
}

// A full table in ranked order, 100 points apart: ten_from(1000) runs from 1000 down to 100.
std::vector<Score> ten_from(int top) {
  std::vector<Score> list;
  for (int i = 0; i < 10; ++i) list.push_back(game(top - 100 * i));
  return list;
}

// Points rank first, then the stage; a game equal in both goes below the one already there. A full
// table drops its last game when a better one enters, so 101 pushes out the 100, while another 100
// is turned away.
TEST(BestScores, AGameGoesBelowEveryGameItDoesNotBeat) {
  // The place is an index from 0, or nullopt when the game does not enter; the after list must
  // then equal the before list.
  struct Case {
    const char* what;
    std::vector<Score> before;
    Score entered;
    std::optional<size_t> place;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"the first game", {}, game(50), 0, {50}},
      {"more points go above", {game(40), game(30)}, game(35), 1, {40, 35, 30}},
      {"a tie stays below the older game",
       {game(40), game(30)},
       game(40, 1, "2026-12-22T00:00:00", "NEW"),
       1,
       {40, 40, 30}},
      {"a tie on a later stage goes above", {game(40, 2), game(30)}, game(40, 3), 0, {40, 40, 30}},
      {"no points is no best", {}, game(0), std::nullopt, {}},
      {"a full table keeps the ten best",
       ten_from(1000),
       game(950),
       1,
       {1000, 950, 900, 800, 700, 600, 500, 400, 300, 200}},
      {"a full table's last place is taken by a better game",
       ten_from(1000),
       game(101),
       9,
       {1000, 900, 800, 700, 600, 500, 400, 300, 200, 101}},
      {"one that ties the tenth does not make it",
       ten_from(1000),
       game(100),
       std::nullopt,
       {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
  };
  for (const Case& c : cases) {
    scores::Table t;
    t.of(Difficulty::hard) = c.before;
    EXPECT_EQ(scores::insert(t, Difficulty::hard, c.entered), c.place) << c.what;
    EXPECT_EQ(points_of(t.of(Difficulty::hard)), c.after) << c.what;
    // Entering a hard game must leave the easy list alone.
    EXPECT_TRUE(t.of(Difficulty::easy).empty()) << c.what;
  }
  // The tie that went below is the new one, not the old.
  scores::Table t;
  // Points alone cannot tell two tied games apart, so these carry names.
  t.of(Difficulty::easy) = {game(40, 1, "2026-12-20T00:00:00", "OLD")};
  scores::insert(t, Difficulty::easy, game(40, 1, "2026-12-22T00:00:00", "NEW"));
  EXPECT_EQ(t.of(Difficulty::easy)[1].name, "NEW");
}

// Blanks at the ends, control characters and non-ASCII characters go, and the rest is cut to
// twelve. The trim must also follow the cut: the last case is cut to an x with only blanks after
// it, which must become just "x". Of an escape sequence only the escape character is dropped, so
// "[0m" stays.
TEST(BestScores, ANameIsPrintableAsciiOfTwelveAtMost) {
  const std::pair<std::string, std::string> cases[] = {
      {"TARO", "TARO"},
      {"  taro yamada  ", "taro yamada"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
      {"a\tb\x1b[0m", "ab[0m"},
      {"名前", ""},
      {"", ""},
      {"     ", ""},
      {"x            y", "x"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(scores::clean_name(typed), kept) << typed;
}

// Up and down change the last character, right appends an "A" and left removes the last character.
// The order runs blank, A to Z, then a onwards. An empty name steps as if it held an "A", so up
// gives "B" and down a blank. A character outside the pad's set, such as "!", steps up to "A", and
// right does nothing at twelve characters.
TEST(BestScores, APadStepsANameThroughItsCharacters) {
  using scores::PadStep;
  struct Case {
    const char* name;
    PadStep step;
    const char* after;
  };
  const Case cases[] = {
      {"", PadStep::up, "B"},
      {"", PadStep::down, " "},
      {"", PadStep::right, "A"},
      {"", PadStep::left, ""},
      {"TA", PadStep::up, "TB"},
      {"TZ", PadStep::up, "Ta"},
      {"T ", PadStep::up, "TA"},
      {"TA", PadStep::down, "T "},
      {"TA", PadStep::right, "TAA"},
      {"TAR", PadStep::left, "TA"},
      {"ABCDEFGHIJKL", PadStep::right, "ABCDEFGHIJKL"},
      {"T!", PadStep::up, "TA"},
  };
  for (const Case& c : cases) EXPECT_EQ(scores::pad_step(c.name, c.step), c.after) << c.name;
}

TEST(BestScores, ARenameFindsTheGameAndBecomesTheLastName) {
  scores::Table t;
  const Score mine = game(70, 2, "2026-12-21T11:00:00");
  // The third game differs from the one sought only in its time, so matching on points and stage
  // would not be enough.
  t.of(Difficulty::easy) = {game(90), mine, game(70, 2, "2026-12-21T12:00:00")};
  EXPECT_TRUE(scores::rename(t, Difficulty::easy, mine, "  HANAKO  "));
  EXPECT_EQ(t.of(Difficulty::easy)[1].name, "HANAKO");
  EXPECT_EQ(t.of(Difficulty::easy)[2].name, "");
  EXPECT_EQ(t.last_name, "HANAKO");
  // The game is in the easy list only. A rename that finds nothing must also leave the last name
  // as it was.
  EXPECT_FALSE(scores::rename(t, Difficulty::hard, mine, "X")) << "not in that table";
  EXPECT_EQ(t.last_name, "HANAKO");
}

// Covers the largest 32-bit points, the largest 16-bit stage, a name with a blank inside it and a
// game with no name, since each must survive the round trip.
TEST(BestScores, TheTextReadsBackAsWritten) {
  scores::Table t;
  t.last_name = "TARO Y";
  t.of(Difficulty::easy) = {game(1230, 3, "2026-12-21T05:41:07", "TARO Y"), game(20)};
  t.of(Difficulty::hard) = {Score{
      .points = 2147483647, .stage = 32767, .when = "2026-01-02T03:04:05", .speed = 50, .name = "a-b.c"}};
  const scores::Read r = scores::parse_table(scores::format_table(t));
  // The message after the check is evaluated only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(r.problems.empty()) << r.problems.front();
  EXPECT_EQ(r.table, t);
  // Empty text is no problem, unlike text whose first line is not the header.
  EXPECT_TRUE(scores::parse_table("").problems.empty());
}

// A wrong header stops the reading, so even the good line after it gives no game. Past the header
// a bad line costs only itself. Notes, blank lines and CRLF endings are accepted, and problems
// count lines from 1.
TEST(BestScores, EachBadLineIsSaidAndTheRestIsRead) {
  const std::string head = "ZAPPOLO best scores 1\n";
  const std::string good = "easy 100 2 2026-12-21T05:41:07 100 TARO\n";
  // An empty first_problem means that no problem at all is expected.
  struct Case {
    std::string text;
    size_t games;  // easy games read
    std::string first_problem;
  };
  const Case cases[] = {
      {head + good, 1, ""},
      {"# a note first\n\n" + head + "\r\n" + "easy 100 2 2026-12-21T05:41:07 100 TARO\r\n", 1, ""},
      {"ZAPPOLO best scores 2\n" + good, 0, "line 1: unknown best-scores version 2"},
      {"settings = true\n" + good, 0, "line 1: not a best-scores file"},
      {head + "easy 0 2 2026-12-21T05:41:07 100 X\n" + good, 1, "line 2: the points must be"},
      {head + "easy -5 2 2026-12-21T05:41:07 100 X\n", 0, "line 2: the points must be"},
      {head + "easy 99999999999 2 2026-12-21T05:41:07 100 X\n", 0, "line 2: the points must be"},
      {head + "easy 10 0 2026-12-21T05:41:07 100 X\n", 0, "line 2: the stage must be"},
      {head + "easy 10 2 2026-12-21 100 X\n", 0, "line 2: the date must read"},
      {head + "easy 10 2 2026-12-21T05:41:07 101 X\n", 0, "line 2: the speed must be"},
      {head + "easy 10 2 2026-12-21T05:41:07 100 THIRTEEN CHAR\n", 0, "line 2: the name must be"},
      {head + "easy 10 2 2026-12-21T05:41:07 100 \xe5\x90\x8d\n", 0, "line 2: the name must be"},
      {head + "medium 10 2 2026-12-21T05:41:07 100 X\n", 0, "line 2: expected easy, hard or last_name"},
      {head + "last_name \x1b]0;x\x07\n", 0, "line 2: the name must be"},
  };
  for (const Case& c : cases) {
    const scores::Read r = scores::parse_table(c.text);
    EXPECT_EQ(r.table.of(Difficulty::easy).size(), c.games) << c.text;
    if (c.first_problem.empty()) {
      EXPECT_TRUE(r.problems.empty()) << c.text << r.problems.front();
    } else {
      ASSERT_FALSE(r.problems.empty()) << c.text;
      // Finding the text at position 0 makes this a prefix check, so the rest of the message may
      // change freely.
      EXPECT_EQ(r.problems.front().rfind(c.first_problem, 0), 0u) << r.problems.front();
    }
  }
}

TEST(BestScores, AnEleventhGameIsABadLineAndAFileOutOfOrderIsRanked) {
  std::string text = "ZAPPOLO best scores 1\n";
  for (int i = 1; i <= 11; ++i) text += "hard " + std::to_string(i * 10) + " 1 2026-12-21T05:41:07 100 P\n";
  const scores::Read r = scores::parse_table(text);
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_EQ(r.problems[0], "line 12: more than 10 hard games");
  EXPECT_EQ(points_of(r.table.of(Difficulty::hard)),
            (std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
}

// The easy list is empty and must say so. The second hard game has no name, yet its other columns
// stay in line, and only its row ends in a speed, because 50 is below 100.
TEST(BestScores, TheListingShowsEveryGameAndTheSpeedOnlyWhenSlowed) {
  scores::Table t;
  t.of(Difficulty::hard) = {
      game(1230, 3, "2026-12-21T05:41:07", "TARO"),
      Score{.points = 7, .stage = 1, .when = "2026-12-20T00:00:00", .speed = 50, .name = ""}};
  const std::string text = scores::listing(t, lang::kJapaneseWords);
  EXPECT_NE(text.find("まだありません"), std::string::npos) << "no easy game yet:\n" << text;
  const std::string english = scores::listing(t, lang::kEnglishWords);
  EXPECT_EQ(english.rfind(lang::kEnglishWords("scores.easy").view(), 0), 0u) << english;
  EXPECT_NE(english.find(lang::kEnglishWords("scores.none").view()), std::string::npos) << english;
  EXPECT_NE(text.find("1     TARO          1230        3         2026-12-21\n"), std::string::npos) << text;
  EXPECT_NE(text.find("2                   7           1         2026-12-20  50%\n"), std::string::npos)
      << text;
}

// The watch reports a game on the first look at the result screen and nothing on the next, so
// repeated looks do not enter it twice.
TEST(BestScores, AGameEntersOnceWhenItsResultShows) {
  Harness h;
  scores::GameEndWatch watch;
  EXPECT_FALSE(watch.look(h.game)) << "on the title";
  // An EnemyTop of 8 is what makes this a hard game to the watch.
  h.game.m.EnemyTop = 8;
  h.game.m.Stage = 4;
  h.game.m.Score = 4321;
  h.game.rt.Unload(h.game.form4);
  h.game.rt.Show(h.game.form3);
  const auto end = watch.look(h.game);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->difficulty, Difficulty::hard);
  EXPECT_EQ(end->score.points, 4321);
  EXPECT_EQ(end->score.stage, 4);
  EXPECT_FALSE(watch.look(h.game)) << "only once";
}

}  // namespace
