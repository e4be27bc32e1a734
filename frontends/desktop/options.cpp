/*
 * Turns the words of argv into a CommandLine and builds the texts for --version and --help. Both
 * directions run off one table: the parser looks a word up there and calls the row's function to
 * store the value, and the help prints the same rows, so a new row reaches both. Nothing is
 * printed and no file is opened here; a mistake comes back as text in the result's error field.
 * The help takes its paths from the caller, and an empty one turns into a note that those files
 * are not kept.
 */
#include "frontends/desktop/options.h"

#include <algorithm>
#include <string_view>

#include "frontends/desktop/kept_recordings.h"
#include "frontends/desktop/scale.h"
#include "os/quit_signals.h"
#include "os/user_folders.h"
#include "play/speed.h"

namespace desktop {

namespace {

// One row of the table below. A plain function pointer holds the action, so the lambdas cannot
// capture anything and reach the result only through their first parameter; that also lets the
// table be constexpr.
struct Option {
  std::string_view name;
  // The parser reads this too: an empty text makes it refuse a value after '=' and leave the next
  // word alone.
  std::string_view value;  // the value's name in the usage; empty for a switch
  std::string_view help;
  // Stores the option in the command line; returns an error text, empty when fine.
  std::string (*apply)(CommandLine& line, std::string_view value);
};

// One line per option: the parser and the usage both read this table.
// clang-format off
constexpr Option kOptions[] = {
    {"--scale", "N", "draw every window N times larger (1 to 16)",
     [](CommandLine& l, std::string_view v) -> std::string {
       // A bad value leaves the optional empty, and that same emptiness picks the error text. So
       // "--scale 17" stores nothing and is reported, while "--scale 16" stores 16.
       l.options.scale = parse_scale(v);
       return l.options.scale ? "" : "--scale needs a whole number from 1 to 16, not \"" + std::string(v) + "\"";
     }},
    {"--speed", "N", "play at N percent of the game's pace: 100, 75 or 50",
     [](CommandLine& l, std::string_view v) -> std::string {
       l.options.speed = play::parse_speed(v);
       return l.options.speed ? "" : "--speed needs " + play::speed_choices() + ", not \"" + std::string(v) + "\"";
     }},
    {"--fullscreen", "", "start in full screen",
     [](CommandLine& l, std::string_view) -> std::string { l.options.fullscreen = true; return ""; }},
    {"--windowed", "", "start in a window",
     [](CommandLine& l, std::string_view) -> std::string { l.options.fullscreen = false; return ""; }},
    {"--lang", "CODE", "show the texts in ja (Japanese) or en (English)",
     [](CommandLine& l, std::string_view v) -> std::string {
       // The result is a pointer that is null for a code it does not accept, so the test below
       // covers an empty value as well.
       l.options.language = lang::words_for(v);
       return l.options.language ? "" : "--lang needs ja or en, not \"" + std::string(v) + "\"";
     }},
    {"--record", "FILE", "write the game to FILE as a recording",
     [](CommandLine& l, std::string_view v) -> std::string {
       // An empty value can come from "--record=" or from an empty quoted word.
       if (v.empty()) return "--record needs a file name";
       l.options.record = std::string(v);
       // The row for --replay makes the mirror of this check, so whichever of the two comes second
       // is refused. The same option given twice is fine, and the later file name replaces the
       // earlier.
       return l.options.replay ? "--record and --replay go one at a time" : "";
     }},
    {"--replay", "FILE", "play the recording in FILE back (Space pauses, Right x4, Escape leaves)",
     [](CommandLine& l, std::string_view v) -> std::string {
       if (v.empty()) return "--replay needs a file name";
       l.options.replay = std::string(v);
       return l.options.record ? "--record and --replay go one at a time" : "";
     }},
    {"--scores", "", "print the best scores and exit (no display needed)",
     [](CommandLine& l, std::string_view) -> std::string { l.request = Request::scores; return ""; }},
    {"--help", "", "show this help and exit",
     [](CommandLine& l, std::string_view) -> std::string { l.request = Request::help; return ""; }},
    {"--version", "", "show the version and exit",
     [](CommandLine& l, std::string_view) -> std::string { l.request = Request::version; return ""; }},
};
// clang-format on

const Option* find_option(std::string_view name) {
  // Names must match in full: "--full" does not find "--fullscreen".
  for (const Option& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

}  // namespace

// Options apply in the order given, so with "--windowed --fullscreen" the later one wins. The
// first error ends the loop; what was stored before it stays in the result, so the caller has to
// look at the error before using the options.
CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc && line.error.empty(); ++i) {
    const std::string_view word = argv[i];
    // Only the first '=' splits the word, so a file name may hold more of them: "--record=a=b"
    // gives the name "--record" and the value "a=b". Without one, the position is npos and substr
    // takes the whole word as the name.
    const size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    // A word without two leading dashes is not looked up at all.
    const Option* option = name.starts_with("--") ? find_option(name) : nullptr;
    if (!option) {
      // "-x" is reported as an unknown option, a bare "game" as an unexpected argument.
      line.error = word.starts_with("-") ? "unknown option \"" + std::string(name) + "\""
                                         : "unexpected argument \"" + std::string(word) + "\"";
    } else if (option->value.empty() && equals != std::string_view::npos) {
      // This covers "--help=" too: the '=' alone is enough, even with nothing after it.
      line.error = std::string(name) + " takes no value";
    } else if (option->value.empty()) {
      line.error = option->apply(line, {});
    } else if (equals != std::string_view::npos) {
      // For "--scale=3" the '=' is at position 7, so the value starts at 8 and is "3".
      line.error = option->apply(line, word.substr(equals + 1));
    } else if (i + 1 < argc) {
      // The increment uses the next word up, so the loop does not read it again as an option. It
      // is taken whatever it looks like: "--record --help" names a file "--help".
      line.error = option->apply(line, argv[++i]);
    } else {
      // Reached when the option is the last word, as in a lone "--scale", which gives "--scale
      // needs a value (N)".
      line.error = std::string(name) + " needs a value (" + std::string(option->value) + ")";
    }
  }
  return line;
}

// The pieces are joined at compile time, so ZAPPOLO_VERSION has to be a macro for a string
// literal.
std::string version() { return "zappolo " ZAPPOLO_VERSION "\n"; }

std::string usage(const std::string& settings_path, const std::string& recordings_dir,
                  const std::string& scores_path) {
  std::string text =
      "Usage: zappolo [OPTION]...\n"
      "A small arcade game: cross a public toilet block room by room.\n"
      "\n"
      "Options:\n";
  for (const Option& o : kOptions) {
    std::string left = "  " + std::string(o.name);
    if (!o.value.empty()) left += " " + std::string(o.value);
    // Help words start at column 18, or two blanks after a longer option. "  --scale N" is 11
    // characters, and 13 is under 18, so it is padded to 18; a left part of 17 characters would
    // get 19.
    left.resize(std::max<size_t>(left.size() + 2, 18), ' ');
    text += left + std::string(o.help) + "\n";
  }
  text +=
      "\n"
      "Keys:\n"
      "  Title, story, result   Space or Enter presses the highlighted button,\n"
      "                         Tab moves between the buttons\n"
      "  Stage                  Left and Right walk, Z lunges, X steps into or\n"
      "                         out of a stall, A pauses; the settings'\n"
      "                         key_left, key_right, key_lunge, key_stall and\n"
      "                         key_pause choose others (key_lunge = Space)\n"
      "  Anywhere               F1 help, F2 best scores, F11 or Alt+Enter full\n"
      "                         screen, Ctrl+Plus and Ctrl+Minus window scale\n"
      "                         F12 a picture of the screen into the pictures folder\n"
      "  Best scores            type a name, Backspace, Enter keeps it\n"
      "  A game pad plays too: the d-pad or stick moves, A presses or lunges,\n"
      "  B steps into or out of a stall, Start pauses or presses.\n"
      "To quit, close a game window or press the result screen's quit button;\n"
      "a replay also leaves on Escape.\n"
      "\n"
      "Environment:\n"
      "  ZAPPOLO_SCALE=N        the window scale when --scale is not given\n";
#if !defined(_WIN32)  // Windows has one display system
  text +=
      "  SDL_VIDEODRIVER=NAME   the display driver (x11; wayland is drawn\n"
      "                         through XWayland)\n";
#endif
  text += os::user_folders_environment() + "\nFiles:\n";
  text +=
      settings_path.empty()
          ? "  Settings are not kept: " + os::user_folder_unset(os::UserFolder::config) + ".\n"
          : "  " + settings_path +
                "\n"
                "      the settings: scale, fullscreen, suspend_when_away, record_games, language, speed,\n"
                "      key_left, key_right, key_lunge, key_stall, key_pause\n";
  // The number of kept recordings comes from the constant, so the text follows when that changes.
  text += recordings_dir.empty()
              ? "  Games are not kept: " + os::user_folder_unset(os::UserFolder::state) + ".\n"
              : "  " + os::in_folder(recordings_dir, "") +
                    "\n      with record_games = true, every game as a recording (the newest " +
                    std::to_string(kKeptRecordings) + " kept)\n";
  text += scores_path.empty()
              ? "  Best scores are not kept: " + os::user_folder_unset(os::UserFolder::data) + ".\n"
              : "  " + scores_path +
                    "\n      the ten best games of each difficulty (a damaged one is set aside\n"
                    "      beside it as .bad-N)\n";
  text +=
      "\n"
      "Exit status:\n"
      "  0  the game ended: a window closed, the quit button, a replay over or left";
  // The text for status 0 above ends without a line break so that this clause can continue its
  // sentence. The next piece starts with the break and closes the line whether or not the clause
  // was added.
  const std::string_view signals = os::quit_signals_named();
  if (!signals.empty()) text += ",\n     or " + std::string(signals) + " asked it to (the recording closed)";
  text +=
      "\n"
      "  1  it could not run: no display, a missing font, --record's file unwritable;\n"
      "     or the recording stopped short because a write failed (a full disk)\n"
      "  2  a wrong command line, or --replay's file unreadable or not a recording\n"
      "  3  the replay parted from its recording\n";
  // Left out under the same condition as the clause above, so a build that names no signals
  // mentions neither.
  if (!signals.empty()) text += "  128+N  signal N came and the game had not ended half a second later\n";
  return text;
}

}  // namespace desktop
