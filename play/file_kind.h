// The kinds of file a front end keeps for the player, each where its system
// keeps that kind: the player's choices apart from what the game keeps by
// itself (on a desktop, the config and state folders) and what the player
// won (the data folder).
#pragma once

namespace play {

enum class FileKind {
  settings,    // what the player chose
  recordings,  // what the game keeps by itself: the recorded games
  scores,      // what the player won: the best scores
  pictures,    // what the player asked to keep: the screenshots (F12)
};

}  // namespace play
