// The desktop asking the game to quit: SIGTERM (logout, shutdown, kill),
// SIGINT (Ctrl+C), SIGHUP (the terminal closed) and SIGPIPE sent to it all
// end the game the way closing its window does, so a recording gets its end
// line; and it ends within a second whatever it was doing. Made by main
// before anything starts a thread.
#pragma once

#include <memory>

namespace desktop {

class QuitSignals {
 public:
  // Blocks those signals in every thread to come and waits for them in one
  // thread of its own, which turns each into SDL's quit event.
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Called once SDL's events are up: a signal that came before then is
  // handed to the event queue now.
  void deliver_pending() const;
  // Called before SDL is shut down: no signal reaches its queue after it.
  void events_down() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace desktop
