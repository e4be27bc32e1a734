#include "frontends/desktop/quit_signals.h"

#include <SDL.h>

#include <atomic>
#include <chrono>

#include "os/quit_signals.h"

namespace desktop {

namespace {

// Time the game has to end by itself once asked; past it, it is ended.
constexpr auto kGraceTime = std::chrono::milliseconds(500);

void push_quit() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

struct QuitSignals::State {
  std::atomic<bool> asked{false};
};

QuitSignals::QuitSignals() : state_(std::make_shared<State>()) {
  // SDL's own handlers would turn only SIGINT and SIGTERM into a quit, and
  // only once its events are pumped.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The waiting thread holds the state: it may outlive main's frame.
  os::wait_for_quit_signals(
      [state = state_] {
        state->asked = true;
        push_quit();
      },
      kGraceTime);
}

void QuitSignals::deliver_pending() const {
  if (asked()) push_quit();
}

bool QuitSignals::asked() const { return state_->asked; }

}  // namespace desktop
