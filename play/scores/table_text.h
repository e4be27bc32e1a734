// The best-scores table as text: the file the desktop keeps (and the page's
// stored copy), read back line by line with what is wrong with each bad one,
// and the listing `zappolo --scores` prints.
//
//   ZAPPOLO best scores 1
//   last_name TARO
//   easy 12340 3 2026-12-21T05:41:07 100 TARO
//   hard POINTS STAGE WHEN SPEED NAME
//
// Blank lines and lines starting with '#' are notes. The name is the rest of
// the line after the speed and one blank, and may be empty.
#pragma once

#include <array>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "lang/texts.h"
#include "play/scores/table.h"

namespace scores {

// What a text held: every line that could be read, and one problem per line
// that could not ("line 4: ..."). A text with problems is no longer trusted
// whole: the front ends keep it aside and start again from `table`.
struct Read {
  Table table;
  std::vector<std::string> problems;
};

Read parse_table(std::string_view text);
// The text that parses back to `table`.
std::string format_table(const Table& table);

// The table's columns as a player reads them (in `words`' language): place, name, points, stage,
// date, the speed when slowed.
inline constexpr size_t kColumns = 6;
using Row = std::array<std::string, kColumns>;
Row column_heads(const lang::Words& words);
// The row of the game at `place` (from 0); only the place for an empty one.
Row row_of(size_t place, const Score* game);
// The title screen's start a table is of: "楽にはじめる（敵5人）".
std::string_view difficulty_caption(Difficulty d, const lang::Words& words);

// The table for a terminal: a heading per difficulty, then one line per
// game (place, name, points, stage, date, the speed when slowed), or a line
// saying there is none yet.
std::string listing(const Table& table, const lang::Words& words);

// What a recording notes of a game that entered the table, so that the
// entry can be checked against the game's replay (its end line and final
// state hold the points, the stage and the difficulty):
// "score easy 1230 3 2026-12-21T05:41:07 100".
std::string score_note(Difficulty d, const Score& game);

// `t` as a Score's `when`.
std::string when_text(const std::tm& t);

}  // namespace scores
