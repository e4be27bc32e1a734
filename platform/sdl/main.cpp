// zappolo: the game in its windows. Sets SDL up, opens the text system,
// chooses the scale and hands over to the live loop.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <random>

#include "platform/sdl/display.h"
#include "platform/sdl/live_clock.h"
#include "platform/sdl/live_loop.h"
#include "platform/sdl/options.h"
#include "platform/sdl/scale.h"
#include "platform/sdl/screen_windows.h"
#include "platform/sdl/settings.h"
#include "platform/text/ttf_text.h"
#include "screens/game.h"

namespace {

int play(const live::Options& options) {
  std::string error;
  auto text = text::open_ttf_text(error);
  if (!text) {
    live::report_fatal(error);
    return 1;
  }
  live::LiveClock clock;
  Game game(clock, std::random_device{}());
  live::LiveSetup setup;
  setup.settings_path = live::settings_path();
  setup.settings = live::load_settings(setup.settings_path);
  const live::ScaleChoice scale =
      live::choose_scale(live::largest_client(game.rt), options.scale, setup.settings.scale);
  if (!scale.error.empty()) {
    live::report_fatal(scale.error);
    return 1;
  }
  if (!scale.note.empty()) std::fprintf(stderr, "zappolo: %s\n", scale.note.c_str());
  setup.scale = scale.scale;
  setup.fullscreen = options.fullscreen.value_or(setup.settings.fullscreen);
  game.start();
  live::run(game, *text, clock, setup);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const live::CommandLine line = live::parse_command_line(argc, argv);
  if (!line.error.empty()) {
    std::fprintf(stderr, "zappolo: %s\n\n%s", line.error.c_str(), live::usage(live::settings_path()).c_str());
    return 2;
  }
  if (line.request != live::Request::play) {
    const std::string text =
        line.request == live::Request::help ? live::usage(live::settings_path()) : live::version();
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  // Copying finished frames to the window surface is the cheapest path; the
  // accelerated one goes through OpenGL for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The game has no sound: video, and game pads once a window shows.
  if (const std::string no_display = live::open_display(); !no_display.empty()) {
    std::fprintf(stderr, "zappolo: %s\n", no_display.c_str());
    SDL_Quit();
    return 1;
  }
  // No text is typed anywhere, so no input method gets in between.
  SDL_StopTextInput();
  int status = 1;
  try {
    status = play(line.options);
  } catch (const std::exception& e) {
    live::report_fatal(e.what());
  }
  SDL_Quit();
  return status;
}
