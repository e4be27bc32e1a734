// The command line of `zappolo`: what the player asked for at start.
#pragma once

#include <optional>
#include <string>

#include "lang/texts.h"

namespace desktop {

// What the command line sets; anything unset falls back to the environment,
// then the saved settings, then the defaults.
struct Options {
  std::optional<int> scale;               // --scale N
  std::optional<bool> fullscreen;         // --fullscreen (true) or --windowed (false)
  std::optional<std::string> record;      // --record FILE: write this game there as a recording
  std::optional<std::string> replay;      // --replay FILE: play that recording back instead of a game
  const lang::Words* language = nullptr;  // --lang CODE: the texts shown; nullptr: the settings' language
  std::optional<int> speed;               // --speed N: the game's pace, in percent (play/speed.h)
};

enum class Request { play, help, version, scores };

struct CommandLine {
  Request request = Request::play;
  Options options;
  std::string error;  // set when the command line is wrong: say it, show the usage, exit 2
};

// argv[0] is the program's name and is skipped. Options take their value as
// the next word or after '=' ("--scale 3", "--scale=3").
CommandLine parse_command_line(int argc, const char* const* argv);

// The --version text: the program's name and version, one line.
std::string version();

// The --help text: the options, the keys, how to quit, the environment, where
// the settings and the kept recordings live (`settings_path`,
// `recordings_dir`; a note for one that is empty), where the best scores
// are kept (`scores_path`) and the exit statuses.
std::string usage(const std::string& settings_path, const std::string& recordings_dir,
                  const std::string& scores_path);

}  // namespace desktop
