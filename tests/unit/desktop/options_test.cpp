// The command line: what each word asks for, what is refused, and the usage
// that goes with both.
#include "frontends/desktop/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front, since the parser takes its words as main does, with the first one
// not an option. The vector is taken by value, so the caller's table row stays unchanged for the
// failure message. Unlike main's argv, no null pointer follows the last word: the count alone
// marks the end.
desktop::CommandLine parse(std::vector<const char*> words) {
  words.insert(words.begin(), "zappolo");
  return desktop::parse_command_line(static_cast<int>(words.size()), words.data());
}

}  // namespace

// Each row goes through the parser once, and every field is compared, so an option that disturbs
// another one's value fails too.
TEST(CommandLine, EachOptionAndWhatItSets) {
  struct Case {
    std::vector<const char*> words;
    desktop::Request request;
    std::optional<int> scale;
    // Three states: empty when neither switch was given, true for --fullscreen, false for
    // --windowed. An empty value must stay distinct from false, or leaving the switch out would
    // look like asking for a window.
    std::optional<bool> fullscreen;
    // Has a default so that rows without a speed can leave it out; they then expect it to be
    // unset, not 100.
    std::optional<int> speed = {};
  };
  // Values come either as the next word or after an equals sign, and a speed may carry a percent
  // sign. The --record row checks that the file name is consumed as a value and that the option
  // after it is still read. Asking for help keeps the scale read before it.
  const Case cases[] = {
      {{}, desktop::Request::play, {}, {}},
      {{"--speed", "50"}, desktop::Request::play, {}, {}, 50},
      {{"--speed=75", "--scale", "2"}, desktop::Request::play, 2, {}, 75},
      {{"--speed", "100%"}, desktop::Request::play, {}, {}, 100},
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
      {{"--scores"}, desktop::Request::scores, {}, {}},
  };
  for (const Case& c : cases) {
    const desktop::CommandLine line = parse(c.words);
    const std::string shown = ::testing::PrintToString(c.words);
    EXPECT_EQ(line.error, "") << shown;
    EXPECT_EQ(line.request, c.request) << shown;
    EXPECT_EQ(line.options.scale, c.scale) << shown;
    EXPECT_EQ(line.options.fullscreen, c.fullscreen) << shown;
    EXPECT_EQ(line.options.speed, c.speed) << shown;
  }
}

// Only the message is compared, word for word, so a change of wording in the parser must be made
// here as well.
TEST(CommandLine, WrongWordsAreErrorsThatNameThem) {
  struct Case {
    std::vector<const char*> words;
    const char* error;
  };
  // A missing value and an empty one are different errors: "--scale" alone says that a value is
  // needed, while "--scale=" is judged as the value "" and refused as no whole number. The
  // --record and --replay pair is refused in either order with the same text.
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
      {{"--speed"}, "--speed needs a value (N)"},
      {{"--speed", "25"}, "--speed needs 100, 75 or 50, not \"25\""},
      {{"--speed=half"}, "--speed needs 100, 75 or 50, not \"half\""},
      {{"--record"}, "--record needs a value (FILE)"},
      {{"--record="}, "--record needs a file name"},
      {{"--record", "a.rec", "--replay", "b.rec"}, "--record and --replay go one at a time"},
      {{"--replay", "b.rec", "--record", "a.rec"}, "--record and --replay go one at a time"},
      // The first wrong word is the one reported.
      {{"--windowed", "--bad", "--worse"}, "unknown option \"--bad\""},
      {{"--lang"}, "--lang needs a value (CODE)"},
      {{"--lang", "fr"}, "--lang needs ja or en, not \"fr\""},
      {{"--lang="}, "--lang needs ja or en, not \"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.words).error, c.error) << ::testing::PrintToString(c.words);
}

// A name with a space arrives as one word and stays whole. In "--replay=/tmp/a=b.rec" only the
// first equals sign separates option from value, so the name keeps its own; splitting at the last
// would leave "b.rec".
TEST(CommandLine, RecordAndReplayKeepTheirFileNames) {
  EXPECT_EQ(parse({"--record", "my game.rec"}).options.record, "my game.rec");
  EXPECT_EQ(parse({"--replay=/tmp/a=b.rec"}).options.replay, "/tmp/a=b.rec");
  EXPECT_EQ(parse({"--scale", "2"}).options.record, std::nullopt);
}

// The language is a pointer to one of the word tables, so these checks compare addresses, not
// contents. Null means the option was not given, and of two --lang options the later one counts.
TEST(CommandLine, LangPicksTheLanguageOrLeavesItToTheSettings) {
  EXPECT_EQ(parse({"--lang", "en"}).options.language, &lang::kEnglishWords);
  EXPECT_EQ(parse({"--lang=ja"}).options.language, &lang::kJapaneseWords);
  EXPECT_EQ(parse({"--lang", "ja", "--lang", "en"}).options.language, &lang::kEnglishWords);
  EXPECT_EQ(parse({"--scale", "2"}).options.language, nullptr);
}

TEST(CommandLine, UsageNamesEveryOptionTheKeysTheFilesAndTheExitStatuses) {
  // The three paths are the settings file, the recordings folder and the best scores file, in that
  // order. The folder is passed without a final slash, but the text looked for below has one, so
  // usage adds it.
  const std::string text =
      desktop::usage("/home/p/.config/zappolo/settings.ini", "/home/p/.local/state/zappolo/recordings",
                     "/home/p/.local/share/zappolo/best-scores.txt");
  // Looks for fragments rather than the full text, so the help can be reworded freely as long as
  // these remain. The spaces around the exit statuses keep a digit inside some other number from
  // matching.
  for (const char* part : {"--scale N",
                           "--fullscreen",
                           "--windowed",
                           "--speed N",
                           "--record FILE",
                           "--replay FILE",
                           "--lang CODE",
                           "--help",
                           "--version",
                           "--scores",
                           "ZAPPOLO_SCALE",
                           "XDG_CONFIG_HOME",
                           "XDG_STATE_HOME",
                           "XDG_DATA_HOME",
                           "F2 best scores",
                           "F11",
                           "Alt+Enter",
                           "Ctrl+Plus",
                           "To quit",
                           "/home/p/.config/zappolo/settings.ini",
                           "record_games",
                           "speed",
                           "/home/p/.local/state/zappolo/recordings/",
                           "/home/p/.local/share/zappolo/best-scores.txt",
                           "Exit status:",
                           "  0  ",
                           "  1  ",
                           "  2  ",
                           "  3  "})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // An empty path means there is nowhere to keep that file, and each of the three gets its own
  // sentence instead of a blank.
  const std::string nowhere = desktop::usage("", "", "");
  EXPECT_NE(nowhere.find("Settings are not kept"), std::string::npos);
  EXPECT_NE(nowhere.find("Best scores are not kept"), std::string::npos);
  EXPECT_NE(nowhere.find("Games are not kept"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this tests the prefix
  // and leaves the version itself open.
  EXPECT_EQ(desktop::version().rfind("zappolo ", 0), 0u);
}
