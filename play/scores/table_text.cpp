#include "play/scores/table_text.h"

#include <algorithm>
#include <charconv>

#include "lang/texts.h"

namespace scores {

namespace {

constexpr std::string_view kHeader = "ZAPPOLO best scores 1";
constexpr std::string_view kHeaderWords = "ZAPPOLO best scores ";

// The next blank-separated word of `rest`, taken off it.
std::string_view next_word(std::string_view& rest) {
  const size_t start = std::min(rest.find_first_not_of(' '), rest.size());
  rest.remove_prefix(start);
  const size_t end = std::min(rest.find(' '), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

// A whole number of plain digits from `low` to `high`.
bool read_number(std::string_view word, long long low, long long high, long long& out) {
  if (word.empty() || word.size() > 10 || word.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  std::from_chars(word.data(), word.data() + word.size(), out);
  return out >= low && out <= high;
}

// "YYYY-MM-DDTHH:MM:SS", digits where digits go.
bool is_when(std::string_view w) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  if (w.size() != kShape.size()) return false;
  for (size_t i = 0; i < w.size(); ++i)
    if (kShape[i] == '0' ? (w[i] < '0' || w[i] > '9') : w[i] != kShape[i]) return false;
  return true;
}

// One game's line after its difficulty word; what is wrong with it, or "".
std::string read_game(std::string_view rest, Score& s) {
  long long points = 0, stage = 0, speed = 0;
  if (!read_number(next_word(rest), 1, INT32_MAX, points)) return "the points must be a whole number above 0";
  if (!read_number(next_word(rest), 1, INT16_MAX, stage)) return "the stage must be a whole number above 0";
  const std::string_view when = next_word(rest);
  if (!is_when(when)) return "the date must read YYYY-MM-DDTHH:MM:SS";
  if (!read_number(next_word(rest), 1, 100, speed)) return "the speed must be a per cent from 1 to 100";
  // The name is what follows the one blank after the speed.
  const std::string_view name = rest.empty() ? rest : rest.substr(1);
  if (clean_name(name) != name) return "the name must be at most 12 printable ASCII characters";
  s = {.points = static_cast<int32_t>(points),
       .stage = static_cast<int>(stage),
       .when = std::string(when),
       .speed = static_cast<int>(speed),
       .name = std::string(name)};
  return "";
}

// One line that is not a note; what is wrong with it, or "".
std::string read_line(std::string_view line, Table& t) {
  std::string_view rest = line;
  const std::string_view first = next_word(rest);
  if (first == "last_name") {
    const std::string_view name = rest.empty() ? rest : rest.substr(1);
    if (clean_name(name) != name) return "the name must be at most 12 printable ASCII characters";
    t.last_name = std::string(name);
    return "";
  }
  for (Difficulty d : kDifficulties) {
    if (first != difficulty_word(d)) continue;
    Score s;
    if (std::string why = read_game(rest, s); !why.empty()) return why;
    std::vector<Score>& list = t.of(d);
    if (list.size() == kKept)
      return "more than " + std::to_string(kKept) + " " + std::string(first) + " games";
    // In its place, below its ties: a file put in order by hand reads the same.
    list.insert(std::upper_bound(list.begin(), list.end(), s, ranks_above), std::move(s));
    return "";
  }
  return "expected easy, hard or last_name";
}

// The printed width of a text in a terminal: CJK characters take two cells.
size_t cells(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    n += c >= 0xE1 ? 2 : 1;            // from U+1000 on: the game's Japanese
  }
  return n;
}

std::string padded(std::string_view s, size_t width) {
  std::string out(s);
  out.append(width > cells(s) ? width - cells(s) : 0, ' ');
  return out;
}

}  // namespace

Read parse_table(std::string_view text) {
  Read r;
  bool header_seen = false;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#') continue;
    std::string why;
    if (!header_seen) {
      header_seen = true;
      if (line != kHeader)
        why = line.starts_with(kHeaderWords)
                  ? "unknown best-scores version " + std::string(line.substr(kHeaderWords.size()))
                  : "not a best-scores file: it must begin " + std::string(kHeader);
      if (!why.empty()) {
        r.problems.push_back("line " + std::to_string(number) + ": " + why);
        return r;  // nothing after a header that is not ours can be trusted
      }
      continue;
    }
    why = read_line(line, r.table);
    if (!why.empty()) r.problems.push_back("line " + std::to_string(number) + ": " + why);
  }
  return r;
}

namespace {
// A game's words as its line in the file has them, up to its name.
std::string game_words(Difficulty d, const Score& s) {
  return std::string(difficulty_word(d)) + " " + std::to_string(s.points) + " " + std::to_string(s.stage) +
         " " + s.when + " " + std::to_string(s.speed);
}
}  // namespace

std::string score_note(Difficulty d, const Score& game) { return "score " + game_words(d, game); }

std::string format_table(const Table& t) {
  std::string out(kHeader);
  out += "\n# The ten best games of each difficulty: points, stage, when, speed (%), name.\n";
  out += "last_name " + t.last_name + "\n";
  for (Difficulty d : kDifficulties)
    for (const Score& s : t.of(d)) out += game_words(d, s) + " " + s.name + "\n";
  return out;
}

Row column_heads(const lang::Words& words) {
  return {words("scores.place"), words("scores.name"), words("scores.points"),
          words("scores.stage"), words("scores.date"), words("scores.speed")};
}

Row row_of(size_t place, const Score* s) {
  Row r;
  r[0] = std::to_string(place + 1);
  if (!s) return r;
  r[1] = s->name;
  r[2] = std::to_string(s->points);
  r[3] = std::to_string(s->stage);
  r[4] = std::string(date_of(*s));
  r[5] = s->speed == 100 ? "" : std::to_string(s->speed) + "%";
  return r;
}

std::string_view difficulty_caption(Difficulty d, const lang::Words& words) {
  return (d == Difficulty::easy ? words("scores.easy") : words("scores.hard")).view();
}

std::string listing(const Table& t, const lang::Words& words) {
  constexpr size_t kWidths[kColumns] = {6, 14, 12, 10, 12, 0};
  const auto line = [&](const Row& cols) {
    std::string out;
    for (size_t i = 0; i < kColumns; ++i) out += padded(cols[i], kWidths[i]);
    out.erase(out.find_last_not_of(' ') + 1);
    return out + "\n";
  };
  std::string out;
  for (Difficulty d : kDifficulties) {
    if (!out.empty()) out += "\n";
    out += std::string(difficulty_caption(d, words)) + "\n";
    if (t.of(d).empty()) {
      out += "  " + std::string(words("scores.none")) + "\n";
      continue;
    }
    out += line(column_heads(words));
    for (size_t i = 0; i < t.of(d).size(); ++i) out += line(row_of(i, &t.of(d)[i]));
  }
  return out;
}

std::string when_text(const std::tm& t) {
  // By hand rather than through printf, which would bring all of its
  // formatting into the page's download for six numbers.
  const auto digits = [](int v, size_t width) {
    std::string s = std::to_string(v);
    return s.size() < width ? std::string(width - s.size(), '0') + s : s;
  };
  return digits(t.tm_year + 1900, 4) + "-" + digits(t.tm_mon + 1, 2) + "-" + digits(t.tm_mday, 2) + "T" +
         digits(t.tm_hour, 2) + ":" + digits(t.tm_min, 2) + ":" + digits(t.tm_sec, 2);
}

}  // namespace scores
