// zappolo: the game in its windows. Sets SDL up, opens the text system,
// chooses the scale and hands over to the live loop.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <ostream>
#include <random>

#include "frontends/desktop/best_scores_file.h"
#include "frontends/desktop/display.h"
#include "frontends/desktop/kept_recordings.h"
#include "frontends/desktop/live_loop.h"
#include "frontends/desktop/options.h"
#include "frontends/desktop/quit_signals.h"
#include "frontends/desktop/replay_loop.h"
#include "frontends/desktop/scale.h"
#include "frontends/desktop/screen_windows.h"
#include "frontends/desktop/settings.h"
#include "lang/marks.h"
#include "os/environment.h"
#include "os/file_out.h"
#include "os/memory.h"
#include "os/window_manager.h"
#include "play/live_game.h"
#include "play/message/file_trouble.h"
#include "play/record/recording_file.h"
#include "play/scores/table_text.h"
#include "text/ttf_text.h"

namespace {

// The language of the game's texts: --lang, else the settings' own.
const lang::Words& language_of(const desktop::Options& options, const desktop::Settings& settings) {
  return options.language ? *options.language : *settings.language;
}

// Where the game is recorded: the file --record names, opened before
// anything starts so that a game that could not be kept stops there with one
// line instead of being lost unseen; or, with the setting on, a new file
// among the kept recordings.
struct Recording {
  os::FileOut file;
  std::ostream out{&file};
  std::string path;
};

// A new kept recording for this game; nullptr, with the reason said on
// standard error and kept in `notice` for the window, in `words`, when there
// can be none (the game is then played unrecorded).
Recording* keep_this_game(std::optional<Recording>& made, const lang::Words& words, std::string& notice) {
  std::string error;
  Recording& kept = made.emplace();
  kept.path = desktop::new_kept_recording(desktop::kept_recordings_dir(), std::time(nullptr), words, error);
  if (!kept.path.empty() && kept.file.open(kept.path, error)) return &kept;
  if (!kept.path.empty()) error = message::cannot_write(kept.path, error, words);
  notice = std::string(words("record.not-kept")) + ": " + error;
  desktop::say(notice);
  return nullptr;
}

// What to say once a recording has failed, in `words`: the file, and why
// the write did.
std::string recording_failed(const Recording& recording, const lang::Words& words) {
  const std::string why = recording.file.failure();
  return lang::fill(
      words("record.stopped").view(),
      {{"file", recording.path}, {"why", why.empty() ? words("record.unwritable").view() : why}});
}

// A game, or with `replay` that recording played back; with `recording` the
// game is written there as it goes.
int play_game(const desktop::Options& options, Recording* recording, const std::string* replay) {
  std::string error;
  auto text = text::open_ttf_text(error);
  if (!text) {
    desktop::report_fatal(error);
    return 1;
  }
  if (replay) return desktop::replay(*replay, *text, options.scale);
  desktop::LiveSetup setup;
  setup.settings_path = desktop::settings_path();
  setup.first_start = desktop::no_settings_yet(setup.settings_path);
  setup.settings = desktop::load_settings(setup.settings_path);
  play::LiveGame live(std::random_device{}(), away::steady_time(), language_of(options, setup.settings),
                      options.speed.value_or(setup.settings.speed));
  live.set_keys(setup.settings.keys);
  if (std::string why;
      setup.first_start && !desktop::save_settings(setup.settings_path, setup.settings, setup.settings, why))
    desktop::say(why);
  const desktop::ScaleChoice scale =
      desktop::choose_scale(desktop::largest_client(live.rt()), options.scale, setup.settings.scale);
  if (!scale.error.empty()) {
    desktop::report_fatal(scale.error);
    return 1;
  }
  if (!scale.note.empty()) desktop::say(scale.note);
  setup.scale = scale.scale;
  setup.fullscreen = options.fullscreen.value_or(setup.settings.fullscreen);
  setup.key_repeat = desktop::keyboard_repeat();
  setup.scores_file = desktop::best_scores_file();
  const lang::Words& words = live.rt().words();
  std::optional<Recording> kept;
  if (!recording && setup.settings.record_games) recording = keep_this_game(kept, words, setup.notice);
  if (recording)
    live.run().record(recording->out, [recording, &words] { return recording_failed(*recording, words); });
  desktop::run(live, *text, setup);
  if (live.run().finish()) return 0;
  // Said once, when it happened, or now when it is the end line that failed;
  // never in a box, which would hold up a logout.
  if (!live.run().recording_news_told()) desktop::say(recording_failed(*recording, words));
  return 1;
}

// Reads the whole of a recording to replay; false with the reason said.
bool read_recording(const std::string& path, std::string& text) {
  std::string why;
  if (record::read_recording_file(path, text, why)) return true;
  desktop::say("cannot read the recording " + path + ": " + why);
  return false;
}

// The --help text, with this user's own settings file and recordings folder.
std::string usage() {
  return desktop::usage(desktop::settings_path(), desktop::kept_recordings_dir(),
                        desktop::best_scores_path());
}

// --scores: the table on standard output, read only (a damaged file is
// said about and left where it is, for the game to set aside), in the
// language --lang or the settings ask for.
int print_scores(const desktop::Options& options) {
  const lang::Words& words = language_of(options, desktop::load_settings(desktop::settings_path()));
  desktop::ScoresFile file = desktop::best_scores_file();
  const scores::Kept kept = scores::read_kept(file, scores::Damaged::said, words);
  if (!kept.trouble.empty()) desktop::say(kept.trouble);
  std::fputs(scores::listing(kept.table, words).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Main is our own (SDL_MAIN_HANDLED): on Windows too, argv is what the
  // system hands over.
  SDL_SetMainReady();
  // Frames and window-sized text each get pages of their own, handed back
  // when freed, so a closed window's frame does not stay resident.
  os::give_big_blocks_own_pages(128 * 1024);
  // Before SDL or anything else starts a thread, which would otherwise take
  // these signals with the default action: ended, the recording cut short.
  const desktop::QuitSignals quit_signals;
  // What is wrong with the command line (an option, a --record file
  // refused, a --replay file unreadable) is said before any game or language
  // is chosen, in English on standard error, as every command-line tool does.
  const desktop::CommandLine line = desktop::parse_command_line(argc, argv);
  if (!line.error.empty()) {
    desktop::say(line.error);
    std::fprintf(stderr, "\n%s", usage().c_str());
    return 2;
  }
  if (line.request == desktop::Request::scores) return print_scores(line.options);
  if (line.request != desktop::Request::play) {
    const std::string text = line.request == desktop::Request::help ? usage() : desktop::version();
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  std::optional<Recording> recorded;
  if (line.options.record) {
    Recording& recording = recorded.emplace();
    recording.path = *line.options.record;
    if (std::string why;
        !record::may_write_recording(recording.path, why) || !recording.file.open(recording.path, why)) {
      desktop::say("cannot write the recording " + recording.path + ": " + why);
      return 1;
    }
  }
  std::string replay;
  if (line.options.replay && !read_recording(*line.options.replay, replay)) return 2;
  // Copying finished frames to the window surface is the cheapest path; the
  // accelerated one goes through OpenGL for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // No text is typed anywhere, so no key composes a character: an empty
  // compose table spares Xlib parsing the locale's whole one (more than half
  // a megabyte) for the input method SDL opens. A player's own setting stands.
  os::set_environment_default("XCOMPOSEFILE", "/dev/null");
  os::ignore_messages_to_closed_windows();
  // The game has no sound: video, and game pads once a window shows.
  if (const std::string no_display = desktop::open_display(); !no_display.empty()) {
    desktop::say(no_display);
    SDL_Quit();
    return 1;
  }
  quit_signals.deliver_pending();
  // No text is typed anywhere, so no input method gets in between.
  SDL_StopTextInput();
  int status = 1;
  try {
    status =
        play_game(line.options, recorded ? &*recorded : nullptr, line.options.replay ? &replay : nullptr);
  } catch (const std::exception& e) {
    desktop::report_fatal(e.what());
  }
  quit_signals.events_down();
  SDL_Quit();
  return status;
}
