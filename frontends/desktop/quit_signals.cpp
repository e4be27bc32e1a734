#include "frontends/desktop/quit_signals.h"

#include <SDL.h>

#include <chrono>
#include <mutex>

#include "os/quit_signals.h"

namespace desktop {

namespace {

// Time the game has to end by itself once asked; past it, it is ended.
constexpr auto kGraceTime = std::chrono::milliseconds(500);

void push_quit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

// Shared by main and the waiting thread. SDL's event queue may be used from
// that thread only between its start and its end, which main marks: the
// lock keeps a signal from pushing while SDL starts or stops.
struct QuitSignals::State {
  std::mutex lock;
  bool asked = false;
  bool events_up = false;
};

QuitSignals::QuitSignals() : state_(std::make_shared<State>()) {
  // SDL's own handlers would turn only SIGINT and SIGTERM into a quit, and
  // only once its events are pumped.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The waiting thread holds the state: it may outlive main's frame.
  os::wait_for_quit_signals(
      [state = state_] {
        const std::lock_guard held(state->lock);
        state->asked = true;
        if (state->events_up) push_quit();
      },
      kGraceTime);
}

void QuitSignals::deliver_pending() const {
  const std::lock_guard held(state_->lock);
  state_->events_up = true;
  if (state_->asked) push_quit();
}

void QuitSignals::events_down() const {
  const std::lock_guard held(state_->lock);
  state_->events_up = false;
}

}  // namespace desktop
