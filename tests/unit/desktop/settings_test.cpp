// The settings file: what each line sets, what is refused (and only
// reported), where the file lives, and that a save is whole or not at all.
#include "frontends/desktop/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace {

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Settings, LinesOverTheDefaultsAndEachBadLineReportedOnce) {
  std::vector<std::string> problems;
  EXPECT_EQ(desktop::parse_settings("", problems), desktop::Settings{});
  const desktop::Settings s = desktop::parse_settings(
      "# a comment\n"
      "\n"
      "scale = 3\r\n"
      "  fullscreen=yes  \n"
      "suspend_when_away = false\n"
      "record_games = on\n"
      "scale = 99\n"
      "volume = 11\n"
      "fullscreen = maybe\n"
      "just words\n"
      "speed = 75\n"
      "speed = 60\n"
      "speed = fast\n"
      "; another comment",
      problems);
  EXPECT_EQ(s.scale, 3);  // the bad later line changed nothing
  EXPECT_TRUE(s.fullscreen);
  EXPECT_FALSE(s.suspend_when_away);
  EXPECT_TRUE(s.record_games);
  EXPECT_EQ(s.speed, 75);  // and the bad later ones changed nothing
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "line 7: scale must be auto or a whole number from 1 to 16",
                          "line 8: unknown setting \"volume\"",
                          "line 9: fullscreen must be true or false",
                          "line 10: expected name = value",
                          "line 12: speed must be 100, 75 or 50",
                          "line 13: speed must be 100, 75 or 50",
                      }));
  EXPECT_EQ(desktop::parse_settings("speed = 50%\n", problems).speed, 50);
  EXPECT_EQ(desktop::Settings{}.speed, 100);  // the design's pace unless the player slows it
  problems.clear();
  EXPECT_EQ(desktop::parse_settings("scale = 4\nscale = auto\n", problems).scale, std::nullopt);
  // Bytes that are no text at all are one more bad line, never a crash.
  desktop::parse_settings(std::string("\0\xff\xfe=\x01\n", 6), problems);
  EXPECT_EQ(problems.size(), 1u);
}

TEST(Settings, TheLanguageIsOneTheGameHas) {
  std::vector<std::string> problems;
  EXPECT_EQ(desktop::parse_settings("language = en\n", problems).language, &lang::kEnglishWords);
  EXPECT_EQ(desktop::parse_settings("language=en\nlanguage = ja\n", problems).language,
            &lang::kJapaneseWords);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(desktop::parse_settings("language = en\nlanguage = English\n", problems).language,
            &lang::kEnglishWords);
  EXPECT_EQ(problems, std::vector<std::string>{"line 2: language must be one of ja, en"});
}

// The stage keys by name: a conflict anywhere in the file is said with its
// line, the rest of the file still counts.
TEST(Settings, StageKeysByNameWithConflictsReported) {
  std::vector<std::string> problems;
  const desktop::Settings s = desktop::parse_settings(
      "key_stall = z\n"
      "scale = 2\n"
      "key_lunge = X\n"
      "key_pause = space\n"
      "key_left = space\n"
      "key_right = F11\n",
      problems);
  EXPECT_EQ(s.scale, 2);
  EXPECT_EQ(s.keys.bound(play::StageKey::stall), 90);
  EXPECT_EQ(s.keys.bound(play::StageKey::lunge), 88);
  EXPECT_EQ(s.keys.bound(play::StageKey::pause), 32);
  EXPECT_EQ(s.keys.bound(play::StageKey::walk_left), 37);
  EXPECT_EQ(s.keys.bound(play::StageKey::walk_right), 39);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "line 6: key_right = F11: F11 は全画面の切り替えのキーです / F11 is kept for full screen",
                "line 5: key_left = space: Space はもう「一時停止・再開」のキーです / Space is already "
                "the key to pause",
            }));
}

TEST(Settings, WhatIsSavedReadsBackTheSame) {
  desktop::Settings bound;
  std::vector<play::KeyProblem> refused;
  play::KeyChoice choice;
  choice.wish(play::StageKey::lunge, "Space", 1, refused);
  choice.wish(play::StageKey::walk_left, "Numpad4", 2, refused);
  bound.keys = choice.settle(refused);
  ASSERT_TRUE(refused.empty());
  for (const desktop::Settings& s :
       {desktop::Settings{}, desktop::Settings{5, true, false, true},
        desktop::Settings{1, false, true, false, &lang::kEnglishWords},
        desktop::Settings{1, false, true, false, &lang::kJapaneseWords, 50},
        desktop::Settings{{}, false, true, false, &lang::kEnglishWords, 75}, bound}) {
    std::vector<std::string> problems;
    EXPECT_EQ(desktop::parse_settings(desktop::format_settings(s), problems), s);
    EXPECT_TRUE(problems.empty());
  }
}

TEST(Settings, SavedWholeIntoAFolderMadeOnTheWayAndLoadedBack) {
  TempDir dir("zappolo-settings");
  const std::string path = (dir.path / "config" / "zappolo" / "settings.ini").string();
  EXPECT_EQ(desktop::load_settings(path), desktop::Settings{});  // missing: the defaults
  std::string error;
  const desktop::Settings s{2, true, false};
  ASSERT_TRUE(desktop::save_settings(path, {}, s, error)) << error;
  EXPECT_EQ(desktop::load_settings(path), s);
  // Saving again replaces the file and leaves no temporary one behind.
  ASSERT_TRUE(desktop::save_settings(path, s, desktop::Settings{}, error)) << error;
  EXPECT_EQ(read(path), desktop::format_settings(desktop::Settings{}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path / "config" / "zappolo"),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST(Settings, ASaveThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  TempDir dir("zappolo-settings");
  const std::string path = (dir.path / "settings.ini").string();
  std::string error;
  ASSERT_TRUE(desktop::save_settings(path, {}, desktop::Settings{3, false, true}, error));
  if (geteuid() != 0) {  // root writes anywhere
    chmod(dir.path.c_str(), 0500);
    EXPECT_FALSE(desktop::save_settings(path, desktop::Settings{3, false, true}, desktop::Settings{}, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    chmod(dir.path.c_str(), 0700);
    EXPECT_EQ(desktop::load_settings(path).scale, 3);
  }
  // A folder where the file's folder should be cannot be made by anyone.
  std::ofstream(dir.path / "blocker") << "a file";
  EXPECT_FALSE(desktop::save_settings((dir.path / "blocker" / "settings.ini").string(), {},
                                      desktop::Settings{2}, error));
  EXPECT_NE(error, "");
  EXPECT_FALSE(desktop::save_settings("", {}, desktop::Settings{}, error));
}

// A save changes the lines of the settings that changed and nothing else: the
// player's comments, lines for other versions, a symbolic link and the
// file's permissions all stay.
TEST(Settings, ASaveKeepsThePlayersLinesTheLinkAndThePermissions) {
  TempDir dir("zappolo-settings");
  std::filesystem::create_directories(dir.path / "dotfiles");
  const std::string real = (dir.path / "dotfiles" / "zappolo.ini").string();
  const std::string path = (dir.path / "settings.ini").string();
  std::ofstream(real) << "# mine\nscale = 3\n\nvolume = 11\nfullscreen=yes   \n; the end";
  chmod(real.c_str(), 0640);
  std::filesystem::create_symlink("dotfiles/zappolo.ini", path);
  const desktop::Settings before = desktop::load_settings(path);
  desktop::Settings after = before;
  after.scale = 4;
  after.record_games = true;
  std::string error;
  ASSERT_TRUE(desktop::save_settings(path, before, after, error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(read(real),
            "# mine\nscale = 4\n\nvolume = 11\nfullscreen=yes   \n; the end\nrecord_games = true\n");
  struct stat st {};
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(desktop::load_settings(path), after);
  // The last line naming a setting is the one that counts, and it changes.
  std::vector<std::string> problems;
  EXPECT_EQ(desktop::change_settings("scale = 2\nscale = banana\r\nfullscreen = true\n", desktop::Settings{2},
                                     desktop::Settings{5}),
            "scale = 2\nscale = 5\nfullscreen = true\n");
  // A new file is made as the umask says.
  const mode_t mask = umask(022);
  const std::string fresh = (dir.path / "fresh" / "settings.ini").string();
  ASSERT_TRUE(desktop::save_settings(fresh, {}, after, error)) << error;
  umask(mask);
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(read(fresh), desktop::format_settings(after));
}

// Two games open at once: each saves what it changed, and neither undoes
// the other's change.
TEST(Settings, AChangeSavedByAnotherRunningGameStays) {
  TempDir dir("zappolo-settings");
  const std::string path = (dir.path / "settings.ini").string();
  std::string error;
  ASSERT_TRUE(desktop::save_settings(path, {}, desktop::Settings{3}, error)) << error;
  const desktop::Settings a = desktop::load_settings(path), b = desktop::load_settings(path);
  desktop::Settings b_after = b;
  b_after.fullscreen = true;
  ASSERT_TRUE(desktop::save_settings(path, b, b_after, error)) << error;
  desktop::Settings a_after = a;
  a_after.scale = 4;
  ASSERT_TRUE(desktop::save_settings(path, a, a_after, error)) << error;
  const desktop::Settings now = desktop::load_settings(path);
  EXPECT_EQ(now.scale, 4);
  EXPECT_TRUE(now.fullscreen);
}

// What saves killed half way left beside the file is cleaned up at the next
// save: our own temporary names only, once no game can still be writing them.
TEST(Settings, LeftoversOfKilledSavesAreCleanedAndNothingElse) {
  TempDir dir("zappolo-settings");
  const auto at = [&](const std::string& name) { return dir.path / name; };
  const auto leave = [&](const std::string& name, const std::string& text, bool old) {
    std::ofstream(at(name)) << text;
    chmod(at(name).c_str(), 0600);
    if (old)
      std::filesystem::last_write_time(at(name),
                                       std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  const std::string ours = "# ZAPPOLO's settings, written by the game when you change one.\nscale = 2\n";
  leave("settings.ini.saving-Ab12Cd", "scale = 3\n", true);
  leave("settings.ini.saving-Qw3Er5", "", true);  // killed before it wrote
  const std::vector<std::string> kept = {
      "settings.ini.saving-Zz99zz",  // being written by another game right now
      "settings.ini.backup",         // the player's, whatever it holds
      "settings.ini.saving-notes",   // not six characters
      "settings.ini.saving-Ab12Cd~", "other.ini.saving-Ab12Cd",
  };
  leave(kept[0], "scale = 3\n", false);
  for (size_t i = 1; i < kept.size(); ++i) leave(kept[i], ours, true);
  std::filesystem::create_symlink("/nonexistent", at("settings.ini.saving-Lnk123"));
  std::string error;
  ASSERT_TRUE(desktop::save_settings(at("settings.ini").string(), {}, desktop::Settings{2}, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(at("settings.ini.saving-Ab12Cd")));
  EXPECT_FALSE(std::filesystem::exists(at("settings.ini.saving-Qw3Er5")));
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(at(name))) << name;
  EXPECT_TRUE(std::filesystem::is_symlink(at("settings.ini.saving-Lnk123")));
  // and the save itself leaves nothing but the file.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator{}),
      static_cast<long>(kept.size()) + 2);
}

// A settings file far larger than any the game writes (a million bad lines)
// is refused at once, and a flood of bad lines is said in a few lines.
TEST(Settings, HugeOrFloodedFilesAreBoundedAndSaidInAFewLines) {
  TempDir dir("zappolo-settings");
  const std::string path = (dir.path / "settings.ini").string();
  {
    std::ofstream out(path);
    for (int i = 0; i < 1000000; ++i) out << "x\n";
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(desktop::load_settings(path), desktop::Settings{});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zappolo: cannot read the settings " + path + ": larger than 65536 bytes (ignored)\n");
  std::string error;
  EXPECT_FALSE(desktop::save_settings(path, {}, desktop::Settings{2}, error));
  EXPECT_NE(error.find("larger than 65536 bytes"), std::string::npos) << error;
  {
    std::ofstream out(path);
    out << "scale = 2\n";
    for (int i = 0; i < 1000; ++i) out << "x\n";
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(desktop::load_settings(path).scale, 2);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 6) << said;
  EXPECT_NE(said.find(path + ": line 2: expected name = value (ignored)\n"), std::string::npos) << said;
  EXPECT_NE(said.find(path + ": 995 more lines that cannot be read (ignored)\n"), std::string::npos) << said;
}
