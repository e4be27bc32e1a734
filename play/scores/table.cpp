/*
 * Ranks games and edits their names, all on plain values. insert relies on a list already in
 * ranks_above order and leaves it so, with at most kKept games; rename alters only the name, which
 * ranks_above ignores, so the order holds.
 */
#include "play/scores/table.h"

#include <algorithm>

namespace scores {

std::optional<Difficulty> difficulty_of(int enemy_top) {
  if (enemy_top == 4) return Difficulty::easy;
  if (enemy_top == 8) return Difficulty::hard;
  return std::nullopt;
}

std::string_view difficulty_word(Difficulty d) { return d == Difficulty::easy ? "easy" : "hard"; }

bool ranks_above(const Score& a, const Score& b) {
  if (a.points != b.points) return a.points > b.points;
  if (a.stage != b.stage) return a.stage > b.stage;
  // Comparing text gives time order because `when` runs from year to second in fixed width.
  return a.when < b.when;
}

std::optional<size_t> insert(Table& table, Difficulty d, const Score& game) {
  if (game.points <= 0) return std::nullopt;
  std::vector<Score>& list = table.of(d);
  // Below every game it does not beat: ties keep their older places.
  const auto at =
      std::find_if(list.begin(), list.end(), [&](const Score& s) { return ranks_above(game, s); });
  // Taken before the insert, which invalidates `at`. In a full list that the game beats nowhere,
  // this is 10 and it is refused.
  const size_t place = static_cast<size_t>(at - list.begin());
  if (place >= kKept) return std::nullopt;
  list.insert(at, game);
  if (list.size() > kKept) list.resize(kKept);
  return place;
}

bool rename(Table& table, Difficulty d, const Score& game, std::string_view name) {
  for (Score& s : table.of(d))
    if (s.same_game(game)) {
      s.name = clean_name(name);
      table.last_name = s.name;
      return true;
    }
  return false;
}

std::string clean_name(std::string_view typed) {
  std::string name;
  for (char c : typed)
    if (c >= ' ' && c <= '~') name += c;
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  name = name.substr(first, kNameMax);
  // Trimmed after the cut, which may itself leave a blank at the end.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::string pad_step(std::string_view name, PadStep step) {
  static constexpr std::string_view kRing =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-. ";
  std::string out(name);
  switch (step) {
    case PadStep::left:
      if (!out.empty()) out.pop_back();
      return out;
    case PadStep::right:
      if (out.size() < kNameMax) out += kRing.front();
      return out;
    case PadStep::up:
    case PadStep::down:
      break;
  }
  if (out.empty()) out += kRing.front();
  // A character off the ring (typed on the keyboard) counts as the blank.
  const size_t at = std::min(kRing.find(out.back()), kRing.size() - 1);
  const size_t n = kRing.size();
  // Adding n first keeps the unsigned index from wrapping below 0: down from 'A' is (0 + 65 - 1) %
  // 65 = 64, the blank, and up from there is 'A' again.
  out.back() = kRing[step == PadStep::up ? (at + 1) % n : (at + n - 1) % n];
  return out;
}

// A view into `game.when`, valid only while that string lives unchanged.
std::string_view date_of(const Score& game) { return std::string_view(game.when).substr(0, 10); }

}  // namespace scores
