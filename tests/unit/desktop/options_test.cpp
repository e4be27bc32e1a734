// The command line: what each word asks for, what is refused, and the usage
// that goes with both.
#include "frontends/desktop/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

desktop::CommandLine parse(std::vector<const char*> words) {
  words.insert(words.begin(), "zappolo");
  return desktop::parse_command_line(static_cast<int>(words.size()), words.data());
}

}  // namespace

TEST(CommandLine, EachOptionAndWhatItSets) {
  struct Case {
    std::vector<const char*> words;
    desktop::Request request;
    std::optional<int> scale;
    std::optional<bool> fullscreen;
  };
  const Case cases[] = {
      {{}, desktop::Request::play, {}, {}},
      {{"--scale", "3"}, desktop::Request::play, 3, {}},
      {{"--scale=16"}, desktop::Request::play, 16, {}},
      {{"--record", "game.rec", "--scale", "2"}, desktop::Request::play, 2, {}},
      {{"--fullscreen"}, desktop::Request::play, {}, true},
      {{"--windowed"}, desktop::Request::play, {}, false},
      // The later of two contrary switches wins, as in most programs.
      {{"--fullscreen", "--windowed"}, desktop::Request::play, {}, false},
      {{"--scale", "2", "--fullscreen"}, desktop::Request::play, 2, true},
      {{"--help"}, desktop::Request::help, {}, {}},
      {{"--scale", "2", "--help"}, desktop::Request::help, 2, {}},
      {{"--version"}, desktop::Request::version, {}, {}},
  };
  for (const Case& c : cases) {
    const desktop::CommandLine line = parse(c.words);
    const std::string shown = ::testing::PrintToString(c.words);
    EXPECT_EQ(line.error, "") << shown;
    EXPECT_EQ(line.request, c.request) << shown;
    EXPECT_EQ(line.options.scale, c.scale) << shown;
    EXPECT_EQ(line.options.fullscreen, c.fullscreen) << shown;
  }
}

TEST(CommandLine, WrongWordsAreErrorsThatNameThem) {
  struct Case {
    std::vector<const char*> words;
    const char* error;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"-h"}, "unknown option \"-h\""},
      {{"--help=yes"}, "--help takes no value"},
      {{"level2"}, "unexpected argument \"level2\""},
      {{"--scale"}, "--scale needs a value (N)"},
      {{"--scale", "0"}, "--scale needs a whole number from 1 to 16, not \"0\""},
      {{"--scale", "17"}, "--scale needs a whole number from 1 to 16, not \"17\""},
      {{"--scale=2x"}, "--scale needs a whole number from 1 to 16, not \"2x\""},
      {{"--scale="}, "--scale needs a whole number from 1 to 16, not \"\""},
      {{"--record"}, "--record needs a value (FILE)"},
      {{"--record="}, "--record needs a file name"},
      {{"--record", "a.rec", "--replay", "b.rec"}, "--record and --replay go one at a time"},
      {{"--replay", "b.rec", "--record", "a.rec"}, "--record and --replay go one at a time"},
      // The first wrong word is the one reported.
      {{"--windowed", "--bad", "--worse"}, "unknown option \"--bad\""},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.words).error, c.error) << ::testing::PrintToString(c.words);
}

TEST(CommandLine, RecordAndReplayKeepTheirFileNames) {
  EXPECT_EQ(parse({"--record", "my game.rec"}).options.record, "my game.rec");
  EXPECT_EQ(parse({"--replay=/tmp/a=b.rec"}).options.replay, "/tmp/a=b.rec");
  EXPECT_EQ(parse({"--scale", "2"}).options.record, std::nullopt);
}

TEST(CommandLine, UsageNamesEveryOptionTheKeysTheFilesAndTheExitStatuses) {
  const std::string text =
      desktop::usage("/home/p/.config/zappolo/settings.ini", "/home/p/.local/state/zappolo/recordings");
  for (const char* part : {"--scale N",
                           "--fullscreen",
                           "--windowed",
                           "--record FILE",
                           "--replay FILE",
                           "--help",
                           "--version",
                           "ZAPPOLO_SCALE",
                           "XDG_CONFIG_HOME",
                           "XDG_STATE_HOME",
                           "F11",
                           "Alt+Enter",
                           "Ctrl+Plus",
                           "To quit",
                           "/home/p/.config/zappolo/settings.ini",
                           "record_games",
                           "/home/p/.local/state/zappolo/recordings/",
                           "Exit status:",
                           "  0  ",
                           "  1  ",
                           "  2  ",
                           "  3  "})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  const std::string nowhere = desktop::usage("", "");
  EXPECT_NE(nowhere.find("Settings are not kept"), std::string::npos);
  EXPECT_NE(nowhere.find("Games are not kept"), std::string::npos);
  EXPECT_EQ(desktop::version().rfind("zappolo ", 0), 0u);
}
