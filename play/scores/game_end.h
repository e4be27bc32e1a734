// The moment a game enters the best scores: when its result screen shows.
// Both live front ends ask after every event; a replay never has one.
#pragma once

#include <optional>

#include "game/screens/game.h"
#include "play/scores/table.h"

namespace scores {

// What the table needs of a game that has just ended; the front end adds
// when it was and at what speed.
struct GameEnd {
  Difficulty difficulty;
  Score score;  // points and stage; `when`, `speed` and `name` left to fill
};

class GameEndWatch {
 public:
  // The game's end, once: the first time it is asked while the result
  // screen (Form3) is on view; nothing before and ever after.
  std::optional<GameEnd> look(const Game& game);
  // True once the result screen has been seen: the game is over.
  bool ended() const { return seen_; }

 private:
  bool seen_ = false;
};

}  // namespace scores
