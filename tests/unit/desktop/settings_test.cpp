// The settings file: what each line sets, what is refused (and only
// reported), where the file lives, and that a save is whole or not at all.
#include "frontends/desktop/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own under the test's temporary directory.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string t = (std::filesystem::temp_directory_path() / "zappolo-settings-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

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
      "; another comment",
      problems);
  EXPECT_EQ(s.scale, 3);  // the bad later line changed nothing
  EXPECT_TRUE(s.fullscreen);
  EXPECT_FALSE(s.suspend_when_away);
  EXPECT_TRUE(s.record_games);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "line 7: scale must be auto or a whole number from 1 to 16",
                          "line 8: unknown setting \"volume\"",
                          "line 9: fullscreen must be true or false",
                          "line 10: expected name = value",
                      }));
  problems.clear();
  EXPECT_EQ(desktop::parse_settings("scale = 4\nscale = auto\n", problems).scale, std::nullopt);
  // Bytes that are no text at all are one more bad line, never a crash.
  desktop::parse_settings(std::string("\0\xff\xfe=\x01\n", 6), problems);
  EXPECT_EQ(problems.size(), 1u);
}

TEST(Settings, WhatIsSavedReadsBackTheSame) {
  for (const desktop::Settings& s : {desktop::Settings{}, desktop::Settings{5, true, false, true},
                                     desktop::Settings{1, false, true, false}}) {
    std::vector<std::string> problems;
    EXPECT_EQ(desktop::parse_settings(desktop::format_settings(s), problems), s);
    EXPECT_TRUE(problems.empty());
  }
}

TEST(Settings, TheFileLivesUnderTheConfigHome) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  const std::string saved_config = config ? config : "", saved_home = home ? home : "";
  setenv("XDG_CONFIG_HOME", "/c", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(desktop::settings_path(), "/c/zappolo/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
  EXPECT_EQ(desktop::settings_path(), "/h/.config/zappolo/settings.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(desktop::settings_path(), "/h/.config/zappolo/settings.ini");
  unsetenv("HOME");
  EXPECT_EQ(desktop::settings_path(), "");
  if (config) setenv("XDG_CONFIG_HOME", saved_config.c_str(), 1);
  if (home) setenv("HOME", saved_home.c_str(), 1);
}

TEST(Settings, SavedWholeIntoAFolderMadeOnTheWayAndLoadedBack) {
  TempDir dir;
  const std::string path = (dir.path / "config" / "zappolo" / "settings.ini").string();
  EXPECT_EQ(desktop::load_settings(path), desktop::Settings{});  // missing: the defaults
  std::string error;
  const desktop::Settings s{2, true, false};
  ASSERT_TRUE(desktop::save_settings(path, s, error)) << error;
  EXPECT_EQ(desktop::load_settings(path), s);
  // Saving again replaces the file and leaves no temporary one behind.
  ASSERT_TRUE(desktop::save_settings(path, desktop::Settings{}, error)) << error;
  EXPECT_EQ(read(path), desktop::format_settings(desktop::Settings{}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path / "config" / "zappolo"),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST(Settings, ASaveThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = (dir.path / "settings.ini").string();
  std::string error;
  ASSERT_TRUE(desktop::save_settings(path, desktop::Settings{3, false, true}, error));
  if (geteuid() != 0) {  // root writes anywhere
    chmod(dir.path.c_str(), 0500);
    EXPECT_FALSE(desktop::save_settings(path, desktop::Settings{}, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    chmod(dir.path.c_str(), 0700);
    EXPECT_EQ(desktop::load_settings(path).scale, 3);
  }
  // A folder where the file's folder should be cannot be made by anyone.
  std::ofstream(dir.path / "blocker") << "a file";
  EXPECT_FALSE(
      desktop::save_settings((dir.path / "blocker" / "settings.ini").string(), desktop::Settings{}, error));
  EXPECT_NE(error, "");
  EXPECT_FALSE(desktop::save_settings("", desktop::Settings{}, error));
}
