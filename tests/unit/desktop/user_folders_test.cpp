// Where the settings, the kept recordings and the best scores live, by the XDG rules: under
// the folder its variable names when that is an absolute path, else under
// HOME's default for it, else nowhere (and then nothing is kept).
#include <gtest/gtest.h>

#include <string>

#include "frontends/desktop/best_scores_file.h"
#include "frontends/desktop/kept_recordings.h"
#include "frontends/desktop/settings.h"
#include "frontends/desktop/user_files.h"
#include "support/scoped_environment.h"

TEST(UserFolders, TheSettingsTheRecordingsAndTheScoresFollowTheXdgRules) {
  struct Case {
    const char* config_home;
    const char* state_home;
    const char* data_home;
    const char* home;
    std::string settings;
    std::string recordings;
    std::string scores;
  };
  const Case cases[] = {
      {"/c", "/s", "/d", "/h", "/c/zappolo/settings.ini", "/s/zappolo/recordings",
       "/d/zappolo/best-scores.txt"},
      // Not absolute: ignored, as the XDG rules say.
      {"relative", "relative", "relative", "/h", "/h/.config/zappolo/settings.ini",
       "/h/.local/state/zappolo/recordings", "/h/.local/share/zappolo/best-scores.txt"},
      {nullptr, nullptr, nullptr, "/h", "/h/.config/zappolo/settings.ini",
       "/h/.local/state/zappolo/recordings", "/h/.local/share/zappolo/best-scores.txt"},
      {nullptr, nullptr, nullptr, nullptr, "", "", ""},
  };
  for (const Case& c : cases) {
    ScopedEnvironment env;
    env.set("XDG_CONFIG_HOME", c.config_home);
    env.set("XDG_STATE_HOME", c.state_home);
    env.set("XDG_DATA_HOME", c.data_home);
    env.set("HOME", c.home);
    const std::string row = std::string(c.config_home ? c.config_home : "-") + " " +
                            (c.state_home ? c.state_home : "-") + " " + (c.home ? c.home : "-");
    EXPECT_EQ(desktop::settings_path(), c.settings) << row;
    EXPECT_EQ(desktop::kept_recordings_dir(), c.recordings) << row;
    // Nowhere, the game says which variables would say where.
    std::string why;
    desktop::where_file_goes(play::FileKind::settings, "settings.ini", why);
    EXPECT_EQ(why, c.settings.empty() ? "neither XDG_CONFIG_HOME nor HOME is set" : "") << row;
    why.clear();
    desktop::where_file_goes(play::FileKind::recordings, "recordings", why);
    EXPECT_EQ(why, c.recordings.empty() ? "neither XDG_STATE_HOME nor HOME is set" : "") << row;
    EXPECT_EQ(desktop::best_scores_path(), c.scores) << row;
  }
}
