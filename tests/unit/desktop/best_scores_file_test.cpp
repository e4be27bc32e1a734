// The best scores' file, kept as every front end keeps its table: a game's
// entry written whole, a damaged file set
// aside beside it under a new name (never removed, never over an earlier
// one) with the entries that could be read carried into the new table, and
// what stands in the file's way said instead of written through.
#include "frontends/desktop/best_scores_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "play/scores/table_text.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using scores::Difficulty;

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

const scores::Score kGame{
    .points = 500, .stage = 2, .when = "2026-12-21T05:00:00", .speed = 100, .name = "TARO"};

scores::Kept change(const std::string& path, const std::function<void(scores::Table&)>& c) {
  desktop::ScoresFile file(path);
  return scores::change_kept(file, c, lang::kJapaneseWords);
}
scores::Kept read_it(const std::string& path, scores::Damaged damaged) {
  desktop::ScoresFile file(path);
  return scores::read_kept(file, damaged, lang::kJapaneseWords);
}

auto enter(const scores::Score& s) {
  return [s](scores::Table& t) { scores::insert(t, Difficulty::easy, s); };
}

TEST(BestScoresFile, AGameIsWrittenIntoANewFolderAndReadBack) {
  TempDir dir("zappolo-scores");
  const std::string path = (dir.path / "share" / "zappolo" / "best-scores.txt").string();
  const scores::Kept made = change(path, enter(kGame));
  EXPECT_EQ(made.trouble, "");
  const scores::Kept back = read_it(path, scores::Damaged::set_aside);
  EXPECT_EQ(back.trouble, "");
  ASSERT_EQ(back.table.of(Difficulty::easy).size(), 1u);
  EXPECT_EQ(back.table.of(Difficulty::easy)[0], kGame);
  // Another game's entry saved meanwhile stays: each change reads the file again.
  write(path, read(path) + "hard 90 1 2026-12-21T06:00:00 100 HANAKO\n");
  change(path, enter(scores::Score{.points = 700, .stage = 3, .when = "2026-12-21T07:00:00"}));
  const scores::Table t = scores::parse_table(read(path)).table;
  EXPECT_EQ(t.of(Difficulty::easy).size(), 2u);
  EXPECT_EQ(t.of(Difficulty::hard).size(), 1u);
}

TEST(BestScoresFile, AGameEntersUnderTheLastNameAndTakesTheOneTypedLater) {
  TempDir dir("zappolo-scores");
  const std::string path = (dir.path / "best-scores.txt").string();
  desktop::ScoresFile file(path);
  write(path, "ZAPPOLO best scores 1\nlast_name HANAKO\n");
  scores::Kept kept;
  auto entered =
      scores::enter_kept(file, Difficulty::hard, scores::Score{.points = 80, .when = "2026-12-21T05:00:00"},
                         kept, lang::kJapaneseWords);
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->place, 0u);
  EXPECT_EQ(entered->game.name, "HANAKO");
  EXPECT_FALSE(scores::rename_kept(file, *entered, " HANAKO ", kept, lang::kJapaneseWords))
      << "the same name writes nothing";
  EXPECT_TRUE(scores::rename_kept(file, *entered, "JIRO", kept, lang::kJapaneseWords));
  const scores::Table t = scores::parse_table(read(path)).table;
  EXPECT_EQ(t.last_name, "JIRO");
  ASSERT_EQ(t.of(Difficulty::hard).size(), 1u);
  EXPECT_EQ(t.of(Difficulty::hard)[0].name, "JIRO");
  // A game of no points makes no row, and the table stays as it was.
  EXPECT_FALSE(scores::enter_kept(file, Difficulty::hard,
                                  scores::Score{.points = 0, .when = "2026-12-21T06:00:00"}, kept,
                                  lang::kJapaneseWords));
  EXPECT_EQ(scores::parse_table(read(path)).table, t);
}

TEST(BestScoresFile, ADamagedFileIsSetAsideAndWhatCouldBeReadGoesOn) {
  TempDir dir("zappolo-scores");
  const fs::path path = dir.path / "best-scores.txt";
  const std::string damaged = "ZAPPOLO best scores 1\neasy 300 1 2026-12-20T00:00:00 100 OLD\neasy banana\n";
  write(path, damaged);
  write(dir.path / "best-scores.txt.bad-1", "an earlier one");
  // Only said, by zappolo --scores: nothing moves.
  const scores::Kept said = read_it(path.string(), scores::Damaged::said);
  EXPECT_NE(said.trouble.find("line 3: the points must be"), std::string::npos) << said.trouble;
  EXPECT_EQ(read(path), damaged);
  // The game, about to write, sets it aside under the next free name.
  const scores::Kept file = change(path.string(), enter(kGame));
  EXPECT_NE(file.trouble.find("best-scores.txt.bad-2"), std::string::npos) << file.trouble;
  EXPECT_EQ(read(dir.path / "best-scores.txt.bad-1"), "an earlier one");
  EXPECT_EQ(read(dir.path / "best-scores.txt.bad-2"), damaged);
  const scores::Read now = scores::parse_table(read(path));
  EXPECT_TRUE(now.problems.empty());
  ASSERT_EQ(now.table.of(Difficulty::easy).size(), 2u);
  EXPECT_EQ(now.table.of(Difficulty::easy)[0], kGame);
  EXPECT_EQ(now.table.of(Difficulty::easy)[1].name, "OLD");
}

TEST(BestScoresFile, AFileTooLargeIsSetAsideToo) {
  TempDir dir("zappolo-scores");
  const fs::path path = dir.path / "best-scores.txt";
  write(path, std::string(100 * 1024, '#'));
  const scores::Kept file = read_it(path.string(), scores::Damaged::set_aside);
  EXPECT_NE(file.trouble.find("larger than"), std::string::npos) << file.trouble;
  EXPECT_EQ(fs::file_size(dir.path / "best-scores.txt.bad-1"), 100u * 1024);
  // A new table in its place at once.
  EXPECT_EQ(read(path), scores::format_table({}));
}

TEST(BestScoresFile, WhatIsNoFileThereIsSaidAndNeverWritten) {
  TempDir dir("zappolo-scores");
  const fs::path folder = dir.path / "best-scores.txt";
  fs::create_directory(folder);
  const scores::Kept in_the_way = change(folder.string(), enter(kGame));
  EXPECT_FALSE(in_the_way.keepable);
  EXPECT_NE(in_the_way.trouble.find("it is a directory"), std::string::npos) << in_the_way.trouble;
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(in_the_way.table.of(Difficulty::easy).size(), 1u) << "kept for this run";
  ScopedEnvironment env;
  env.set("XDG_DATA_HOME", nullptr);
  env.set("HOME", nullptr);
  desktop::ScoresFile no_place = desktop::best_scores_file();
  const scores::Kept nowhere = scores::read_kept(no_place, scores::Damaged::set_aside, lang::kJapaneseWords);
  EXPECT_FALSE(nowhere.keepable);
  EXPECT_NE(nowhere.trouble.find("XDG_DATA_HOME"), std::string::npos) << nowhere.trouble;
}

// A table that cannot be written is said in the run's language, the file's
// own reason after the table's words.
TEST(BestScoresFile, ATableThatCannotBeWrittenIsSaidInTheRunsLanguage) {
  TempDir dir("zappolo-scores");
  write(dir.path / "file", "a file where the folder should be");
  const std::string folder = (dir.path / "file").string(), path = folder + "/best-scores.txt";
  const std::string why = "cannot make " + folder + ": Not a directory";
  struct Case {
    const lang::Words& words;
    std::string trouble;
  };
  const Case cases[] = {
      {lang::kJapaneseWords, "ベストスコアを残せません: " + path + " に書き込めません: " + why},
      {lang::kEnglishWords, "The best scores cannot be kept: cannot write " + path + ": " + why},
  };
  for (const Case& c : cases) {
    desktop::ScoresFile file(path);
    EXPECT_EQ(scores::change_kept(file, enter(kGame), c.words).trouble, c.trouble);
  }
}

}  // namespace
