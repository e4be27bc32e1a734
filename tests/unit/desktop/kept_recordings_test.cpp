// The recordings kept by the record-every-game setting: where they go, that
// each game gets a new file, and that only the newest 20 of the game's own
// stay while other files are left alone.
#include "frontends/desktop/kept_recordings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

void touch(const fs::path& p) { std::ofstream(p) << "x"; }

// 2026-12-20 10:45:12 in the test's own time zone.
std::time_t at(int sec) {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 20;
  t.tm_hour = 10;
  t.tm_min = 45;
  t.tm_sec = sec;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace

// Why no file could be made is said in the run's language, the system's
// own reason after the table's words.
TEST(KeptRecordings, NoFileAndTheReasonSaidInTheRunsLanguage) {
  ScopedEnvironment env;
  env.set("XDG_STATE_HOME", nullptr);
  env.set("HOME", nullptr);
  TempDir tmp;
  touch(tmp.path / "file");
  const fs::path under_file = tmp.path / "file" / "recordings", full = tmp.path / "full";
  fs::create_directories(full);
  touch(full / "game-20261220-104512.rec");
  for (int n = 2; n < 100; ++n) touch(full / ("game-20261220-104512-" + std::to_string(n) + ".rec"));
  struct Case {
    std::string dir;
    const lang::Words& words;
    std::string said;
  };
  const Case cases[] = {
      {"", lang::kEnglishWords, "no place for recordings: neither XDG_STATE_HOME nor HOME is set"},
      {"", lang::kJapaneseWords, "記録を置く場所がありません: neither XDG_STATE_HOME nor HOME is set"},
      {under_file.string(), lang::kEnglishWords, "cannot make " + under_file.string() + ": Not a directory"},
      {under_file.string(), lang::kJapaneseWords, under_file.string() + " を作れません: Not a directory"},
      {full.string(), lang::kEnglishWords, "cannot find a free name for a recording in " + full.string()},
      {full.string(), lang::kJapaneseWords, full.string() + " に記録の空いた名前がありません"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(desktop::new_kept_recording(c.dir, at(12), c.words, error), "") << c.dir;
    EXPECT_EQ(error, c.said);
  }
  EXPECT_EQ(names_in(full).size(), 99u) << "a full folder is left as it was";
}

TEST(KeptRecordings, EachGameGetsANewFileAndTheNewestTwentyStay) {
  TempDir tmp;
  const fs::path dir = tmp.path / "zappolo" / "recordings";
  std::string error;
  const std::string first = desktop::new_kept_recording(dir.string(), at(12), lang::kEnglishWords, error);
  EXPECT_EQ(first, (dir / "game-20261220-104512.rec").string()) << error;
  // Two games in the same second never share a file.
  EXPECT_EQ(desktop::new_kept_recording(dir.string(), at(12), lang::kEnglishWords, error),
            (dir / "game-20261220-104512-2.rec").string());
  touch(dir / "notes.txt");
  touch(dir / "game-notes.rec");
  for (int s = 13; s < 40; ++s)
    ASSERT_NE(desktop::new_kept_recording(dir.string(), at(s), lang::kEnglishWords, error), "") << error;
  const auto names = names_in(dir);
  EXPECT_EQ(names.size(), desktop::kKeptRecordings + 2);
  EXPECT_TRUE(names.count("notes.txt") && names.count("game-notes.rec"));
  EXPECT_FALSE(names.count("game-20261220-104512-2.rec"));
  EXPECT_FALSE(names.count("game-20261220-104519.rec"));
  EXPECT_TRUE(names.count("game-20261220-104520.rec"));
  EXPECT_TRUE(names.count("game-20261220-104539.rec"));
}

// Only what the game itself names is cleaned up: the player's own files that
// merely look alike, and links named like a recording, stay.
TEST(KeptRecordings, TheCleanUpRemovesOnlyTheGamesOwnNames) {
  TempDir tmp;
  const fs::path dir = tmp.path / "recordings";
  fs::create_directories(dir);
  const std::set<std::string> players = {
      "game-19990101-my first win.rec", "game-20190101-000000-mine.rec", "game-20190101-abcdef.rec",
      "game-20190101-000000-1.rec",     "game-20190101-000000-02.rec",   "game-20190101-000000-100.rec",
      "game-2019010-1000000.rec",       "game-20190101-000000.rec.bak",  "xgame-20190101-000000.rec",
  };
  for (const auto& name : players) touch(dir / name);
  touch(tmp.path / "elsewhere.rec");
  fs::create_symlink(tmp.path / "elsewhere.rec", dir / "game-20000101-000000.rec");
  std::string error;
  for (int s = 0; s < 30; ++s)
    ASSERT_NE(desktop::new_kept_recording(dir.string(), at(s), lang::kEnglishWords, error), "") << error;
  auto names = names_in(dir);
  for (const auto& name : players) EXPECT_TRUE(names.count(name)) << name;
  EXPECT_TRUE(fs::is_symlink(dir / "game-20000101-000000.rec"));
  EXPECT_TRUE(fs::exists(tmp.path / "elsewhere.rec"));
  EXPECT_EQ(names.size(), players.size() + 1 + desktop::kKeptRecordings);
  EXPECT_TRUE(names.count("game-20261220-104529.rec") && names.count("game-20261220-104510.rec"));
}

// With 20 recordings dated later than the clock (a clock set back, files
// from another machine), each new game keeps its own file and every game
// played since; the misdated ones go, the oldest first.
TEST(KeptRecordings, FilesDatedLaterThanTheClockNeverCostTheGamesPlayedSince) {
  TempDir tmp;
  const fs::path dir = tmp.path / "recordings";
  fs::create_directories(dir);
  for (int day = 10; day < 30; ++day) touch(dir / ("game-209901" + std::to_string(day) + "-120000.rec"));
  std::string error;
  std::vector<std::string> games;
  for (int s = 0; s < 5; ++s)
    games.push_back(desktop::new_kept_recording(dir.string(), at(s), lang::kEnglishWords, error));
  const auto names = names_in(dir);
  EXPECT_EQ(names.size(), desktop::kKeptRecordings);
  for (const auto& game : games) EXPECT_TRUE(fs::exists(game)) << game;
  EXPECT_FALSE(names.count("game-20990114-120000.rec"));
  EXPECT_TRUE(names.count("game-20990115-120000.rec"));
  EXPECT_TRUE(names.count("game-20990129-120000.rec"));
  // A game numbered in its second sorts after the plain name of that second.
  for (int n = 0; n < 16; ++n) desktop::new_kept_recording(dir.string(), at(9), lang::kEnglishWords, error);
  EXPECT_EQ(names_in(dir).size(), desktop::kKeptRecordings);
  EXPECT_FALSE(fs::exists(games[0]));
  EXPECT_TRUE(fs::exists(dir / "game-20261220-104509.rec"));
  EXPECT_TRUE(fs::exists(dir / "game-20261220-104509-16.rec"));
  for (int n = 0; n < 5; ++n) desktop::new_kept_recording(dir.string(), at(9), lang::kEnglishWords, error);
  EXPECT_FALSE(fs::exists(dir / "game-20261220-104509.rec"));
  EXPECT_TRUE(fs::exists(dir / "game-20261220-104509-2.rec"));
}
