// Where the settings and the kept recordings live, by the XDG rules: under
// the folder its variable names when that is an absolute path, else under
// HOME's default for it, else nowhere (and then nothing is kept).
#include <gtest/gtest.h>

#include <string>

#include "frontends/desktop/kept_recordings.h"
#include "frontends/desktop/settings.h"
#include "support/scoped_environment.h"

TEST(UserFolders, TheSettingsAndTheRecordingsFollowTheXdgRules) {
  struct Case {
    const char* config_home;
    const char* state_home;
    const char* home;
    std::string settings;
    std::string recordings;
  };
  const Case cases[] = {
      {"/c", "/s", "/h", "/c/zappolo/settings.ini", "/s/zappolo/recordings"},
      // Not absolute: ignored, as the XDG rules say.
      {"relative", "relative", "/h", "/h/.config/zappolo/settings.ini", "/h/.local/state/zappolo/recordings"},
      {nullptr, nullptr, "/h", "/h/.config/zappolo/settings.ini", "/h/.local/state/zappolo/recordings"},
      {nullptr, nullptr, nullptr, "", ""},
  };
  for (const Case& c : cases) {
    ScopedEnvironment env;
    env.set("XDG_CONFIG_HOME", c.config_home);
    env.set("XDG_STATE_HOME", c.state_home);
    env.set("HOME", c.home);
    const std::string row = std::string(c.config_home ? c.config_home : "-") + " " +
                            (c.state_home ? c.state_home : "-") + " " + (c.home ? c.home : "-");
    EXPECT_EQ(desktop::settings_path(), c.settings) << row;
    EXPECT_EQ(desktop::kept_recordings_dir(), c.recordings) << row;
  }
}
