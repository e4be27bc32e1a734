#include "frontends/desktop/replay_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontends/desktop/display.h"
#include "frontends/desktop/scale.h"
#include "frontends/desktop/screen_windows.h"
#include "frontends/desktop/settings.h"
#include "play/message/printable.h"
#include "play/record/replayer.h"
#include "play/screen_views.h"

namespace desktop {

namespace {

using Progress = record::Replayer::Progress;

constexpr double kFastForward = 4;

class ReplayLoop {
 public:
  ReplayLoop(record::Replayer& replayer, Game& game, render::TextRasterizer& text, int scale)
      : replayer_(replayer),
        game_(game),
        windows_(false, game.form4.design().icon),
        views_(game.rt, windows_, text) {
    views_.set_scale(scale);
  }

  Progress run() {
    views_.sync();
    last_ticks_ = SDL_GetTicks64();
    while (!quit_) {
      advance();
      // Every line due by now, the digests that follow an event at once.
      while (replayer_.status() == Progress::running && !quit_) {
        const auto t = replayer_.next_time();
        if (t && static_cast<double>(*t) > at_ms_) break;
        replayer_.step();
        views_.sync();
      }
      if (game_.rt.ended() && replayer_.status() != Progress::running) break;
      if (stopped() && said_.empty()) {
        // Said at once, and at the top of the window too: a replay started
        // from a file manager has no terminal. The picture where it stopped
        // stays until the viewer leaves. Standard error has the report as
        // the runner gives it; the window puts it after the table's words,
        // in the recorded game's language, that of everything it shows.
        said_ = message::printable(replayer_.report());
        std::fprintf(stderr, "%s\n", said_.c_str());
        windows_.set_notice(std::string(game_.rt.words()("record.replay-stopped")) + ": " + said_);
      }
      views_.paint(false);
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, wait_ms()) == 1) do
          handle(e);
        while (!quit_ && SDL_PollEvent(&e));
    }
    return replayer_.status() == Progress::running ? Progress::finished : replayer_.status();
  }

  // Whether the report has been said on standard error.
  bool said() const { return !said_.empty(); }

 private:
  bool stopped() const {
    return replayer_.status() == Progress::diverged || replayer_.status() == Progress::malformed;
  }

  // The recorded milliseconds a real one plays: a slowed game's clock ran
  // slower than the player's, and its replay keeps the pace it was played at.
  double rate() const { return speed_ * replayer_.speed() / play::kDesignSpeed; }

  // Moves the recorded time on by the real time passed, at the chosen speed,
  // unless paused.
  void advance() {
    const uint64_t now = SDL_GetTicks64();
    if (!paused_) at_ms_ += static_cast<double>(now - last_ticks_) * rate();
    last_ticks_ = now;
  }

  // Until the next line falls due; a paused or finished replay waits for the
  // viewer alone.
  int wait_ms() const {
    const auto t = replayer_.next_time();
    if (paused_ || replayer_.status() != Progress::running || !t) return 250;
    const double real = (static_cast<double>(*t) - at_ms_) / rate();
    return static_cast<int>(std::clamp(std::ceil(real), 0.0, 250.0));
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        return;
      case SDL_KEYDOWN:
        if (e.key.repeat) return;
        if (e.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
        if (e.key.keysym.sym == SDLK_SPACE) paused_ = !paused_;
        if (e.key.keysym.sym == SDLK_RIGHT) speed_ = speed_ == 1 ? kFastForward : 1;
        return;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          quit_ = true;
        } else if (asks_for_repaint(e.window)) {
          if (Window* w = windows_.window_of(e.window.windowID)) w->needs_repaint = true;
        }
        return;
      default:
        return;  // the player's mouse and pads do not reach a replayed game
    }
  }

  record::Replayer& replayer_;
  Game& game_;
  ScreenWindows windows_;
  play::ScreenViews views_;
  double at_ms_ = 0;  // the recorded time reached
  uint64_t last_ticks_ = 0;
  double speed_ = 1;  // 1, or kFastForward
  bool paused_ = false;
  bool quit_ = false;
  std::string said_;  // why the replay stopped, once said
};

}  // namespace

int replay(std::string_view recording, render::TextRasterizer& text, std::optional<int> scale_option) {
  record::Replayer replayer(recording);
  // The header says how to build the game; a file refused there opens no window.
  while (!replayer.game() && replayer.step() == Progress::running) {
  }
  Progress status = replayer.status();
  bool said = false;
  if (Game* game = replayer.game()) {
    const ScaleChoice scale =
        choose_scale(largest_client(game->rt), scale_option, load_settings(settings_path()).scale);
    if (!scale.error.empty()) {
      report_fatal(scale.error);
      return 1;
    }
    ReplayLoop loop(replayer, *game, text, scale.scale);
    status = loop.run();
    said = loop.said();
  }
  if (!said && !replayer.report().empty())
    std::fprintf(stderr, "%s\n", message::printable(replayer.report()).c_str());
  return record::exit_status(status);
}

}  // namespace desktop
