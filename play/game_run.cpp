#include "play/game_run.h"

#include <utility>

#include "lang/marks.h"

namespace play {

// The game reads its clock through the recording clock even when nothing is
// recorded: a run reads the same either way.
GameRun::GameRun(const forms::Clock& clock, uint32_t seed, const lang::Words& words, int speed)
    : clock_(clock), game_(clock_, seed, words), seed_(seed), speed_(speed) {}

void GameRun::record(std::ostream& out, std::function<std::string()> stopped) {
  recorder_.emplace(out, clock_, game_, seed_, speed_);
  stopped_ = std::move(stopped);
}

std::string GameRun::recording_news() {
  if (news_told_ || recording_good()) return {};
  news_told_ = true;
  const lang::Words& words = game_.rt.words();
  return stopped_ ? stopped_()
                  : lang::fill(words("record.stopped.unnamed").view(),
                               {{"why", words("record.unwritable").view()}});
}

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
