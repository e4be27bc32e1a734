#include "play/game_run.h"

namespace play {

// The game reads its clock through the recording clock even when nothing is
// recorded: a run reads the same either way.
GameRun::GameRun(const forms::Clock& clock, uint32_t seed)
    : clock_(clock), game_(clock_, seed), seed_(seed) {}

void GameRun::record(std::ostream& out) { recorder_.emplace(out, clock_, game_, seed_); }

void GameRun::start() {
  if (recorder_)
    recorder_->start();
  else
    game_.start();
}

bool GameRun::finish() {
  if (!recorder_) return true;
  recorder_->finish();
  return recorder_->good();
}

std::string GameRun::closing_lines() const { return recorder_ ? recorder_->closing_lines() : std::string(); }

}  // namespace play
