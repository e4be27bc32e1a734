// The best-scores table: the ten best games of each difficulty, best first,
// and the name the player last gave. Plain values, no file and no clock:
// the front ends read and write it (table_text.h) and say when a game was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scores {

// The title screen's two starts, by the last enemy's index they set.
enum class Difficulty { easy, hard };
inline constexpr std::array<Difficulty, 2> kDifficulties = {Difficulty::easy, Difficulty::hard};

// easy for EnemyTop 4, hard for 8; nothing for a game that never chose.
std::optional<Difficulty> difficulty_of(int enemy_top);
// How the file names a difficulty: "easy", "hard".
std::string_view difficulty_word(Difficulty d);

inline constexpr size_t kKept = 10;     // games kept per difficulty
inline constexpr size_t kNameMax = 12;  // characters of a name

// One game in the table.
struct Score {
  int32_t points = 0;
  int stage = 1;     // the stage it ended on
  std::string when;  // local time it ended, "YYYY-MM-DDTHH:MM:SS"
  int speed = 100;   // per cent of the design's pace it was played at
  std::string name;  // at most kNameMax printable ASCII characters, maybe none
  // The same game, whatever its name now.
  bool same_game(const Score& other) const {
    return points == other.points && stage == other.stage && when == other.when && speed == other.speed;
  }
  bool operator==(const Score&) const = default;
};

// True when `a` goes above `b`: more points, then the later stage, then
// the earlier game (a new game that only ties stays below).
bool ranks_above(const Score& a, const Score& b);

struct Table {
  std::array<std::vector<Score>, kDifficulties.size()> best;  // best first, at most kKept each
  std::string last_name;                                      // what a new entry is called
  std::vector<Score>& of(Difficulty d) { return best[static_cast<size_t>(d)]; }
  const std::vector<Score>& of(Difficulty d) const { return best[static_cast<size_t>(d)]; }
  bool operator==(const Table&) const = default;
};

// Puts the game in its place; its place from 0, or nothing when it does
// not make the ten (or scored nothing: a game of no points is no best).
std::optional<size_t> insert(Table& table, Difficulty d, const Score& game);

// Gives `game` (found by same_game) the name, which also becomes the last
// one used; false when the game is no longer in the table.
bool rename(Table& table, Difficulty d, const Score& game, std::string_view name);

// What of a typed name can stand in the table: printable ASCII only, no
// blanks at either end, at most kNameMax characters.
std::string clean_name(std::string_view typed);

// A name typed with a game pad's d-pad, arcade style: up and down step the
// last character through the letters, the digits, '-', '.' and a blank,
// right adds a character ('A'), left takes the last one back.
enum class PadStep { up, down, left, right };
std::string pad_step(std::string_view name, PadStep step);

// The date part of a Score's `when`: "2026-12-21".
std::string_view date_of(const Score& game);

}  // namespace scores
