// The recordings the game keeps by itself when the player's settings say to
// record every game: one file per game in the state folder, the newest 20
// kept. Called by main before a game starts.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>

#include "lang/texts.h"

namespace desktop {

inline constexpr size_t kKeptRecordings = 20;

// $XDG_STATE_HOME/zappolo/recordings, or ~/.local/state/zappolo/recordings
// when XDG_STATE_HOME is unset or not absolute; empty when neither it nor
// HOME says where.
std::string kept_recordings_dir();

// Makes the folder if needed and a new, empty file in it named after `when`
// (local time: game-YYYYMMDD-HHMMSS.rec, with -2, -3, … when taken), then
// removes the oldest of the files named exactly so (never a symbolic link)
// until kKeptRecordings stay, the new one always among them; those dated
// later than `when` go first, so games played since are kept too. Other
// files are never touched.
// Returns the new file's path, or empty with `error` set in `words`, the
// run's language.
std::string new_kept_recording(const std::string& dir, std::time_t when, const lang::Words& words,
                               std::string& error);

}  // namespace desktop
