// Where the screenshots go: the desktop's pictures folder as xdg-user-dir
// finds it (user-dirs.dirs beside the settings, then the variable, then
// ~/Pictures), with a folder of the game's own inside it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "os/user_folders.h"
#include "os/xdg_user_dirs.h"
#include "support/scoped_environment.h"

TEST(PicturesFolder, UserDirsLinesAreReadAsTheShellReadsThem) {
  struct Case {
    const char* text;
    std::optional<std::string> dir;
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/h/Pictures"},
      {"# written by "
       "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/h/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},  // no line end at the end
      {"  XDG_PICTURES_DIR=\"$HOME/My \\\"shots\\\"\"  # quoted\n", "/h/My \"shots\""},
      {"XDG_PICTURES_DIR=$HOME/Unquoted # a comment\n", "/h/Unquoted"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/h"},
      // The last line counts, as the shell's last assignment does.
      {"XDG_PICTURES_DIR=\"$HOME/First\"\nXDG_PICTURES_DIR=\"$HOME/Second\"\n", "/h/Second"},
      // Neither of the two forms: no folder.
      {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
      {"# XDG_PICTURES_DIR=\"/commented\"\n", std::nullopt},
      {"XDG_PICTURES_DIRS=\"/other\"\nMY_XDG_PICTURES_DIR=\"/other\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(os::xdg_user_dir(c.text, "XDG_PICTURES_DIR", "/h"), c.dir) << c.text;
  // Under no home, only an absolute folder is one.
  EXPECT_EQ(os::xdg_user_dir("XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "XDG_PICTURES_DIR", ""), std::nullopt);
  EXPECT_EQ(os::xdg_user_dir("XDG_PICTURES_DIR=\"/p\"\n", "XDG_PICTURES_DIR", ""), "/p");
}

TEST(PicturesFolder, TheDesktopsChoiceThenTheVariableThenPicturesUnderHome) {
  char name[] = "/tmp/zappolo-pictures-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::filesystem::path root(name);
  std::filesystem::create_directories(root / "config");
  std::filesystem::create_directories(root / "home" / ".config");
  std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  std::ofstream(root / "home" / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/from/home/config\"\n";
  const std::string config = (root / "config").string(), home = (root / "home").string();
  const std::string nowhere = (root / "none").string();
  struct Case {
    const char* config_home;
    const char* home;
    const char* variable;
    std::string folder;
  };
  const Case cases[] = {
      {config.c_str(), home.c_str(), "/var/p", home + "/Bilder/zappolo"},
      // Without XDG_CONFIG_HOME, the list under HOME's .config.
      {nullptr, home.c_str(), "/var/p", "/from/home/config/zappolo"},
      // No list: the variable, else ~/Pictures.
      {nowhere.c_str(), home.c_str(), "/var/p", "/var/p/zappolo"},
      {nowhere.c_str(), home.c_str(), "relative", home + "/Pictures/zappolo"},
      {nowhere.c_str(), home.c_str(), nullptr, home + "/Pictures/zappolo"},
      // A list that says "$HOME/…" with no HOME names nothing.
      {config.c_str(), nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    ScopedEnvironment env;
    env.set("XDG_CONFIG_HOME", c.config_home);
    env.set("HOME", c.home);
    env.set("XDG_PICTURES_DIR", c.variable);
    EXPECT_EQ(os::user_folder(os::UserFolder::pictures), c.folder)
        << (c.config_home ? c.config_home : "-") << " " << (c.home ? c.home : "-") << " "
        << (c.variable ? c.variable : "-");
  }
  EXPECT_EQ(os::user_folder_unset(os::UserFolder::pictures), "neither XDG_PICTURES_DIR nor HOME is set");
  std::filesystem::remove_all(root);
}
