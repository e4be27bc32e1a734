#include "play/scores/game_end.h"

namespace scores {

std::optional<GameEnd> GameEndWatch::look(const Game& game) {
  if (seen_) return std::nullopt;
  const forms::Screen* shown = game.rt.on_view();
  if (!shown || shown->name() != "Form3") return std::nullopt;
  seen_ = true;
  // The result screen has read Score by now; nothing changes it after.
  const std::optional<Difficulty> d = difficulty_of(game.m.EnemyTop);
  if (!d) return std::nullopt;
  return GameEnd{*d, Score{.points = game.m.Score, .stage = game.m.Stage}};
}

}  // namespace scores
