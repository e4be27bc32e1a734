/*
 * Turns a fixed table of rows into the lines of the help document, in table order. The table holds
 * only styles and text keys; the wording comes from the `words` passed in, and the names of the
 * currently bound keys are filled into its marks. The result is therefore a snapshot, to be built
 * again when the language or a binding changes.
 */
#include "play/help/help_document.h"

#include <optional>

#include "lang/marks.h"
#include "lang/texts.h"

namespace help {

namespace {
using enum HelpStyle;

// A line of the document: its style and the key of its text (none for a
// gap), which may hold the stage keys as {key_lunge} marks.
struct Row {
  HelpStyle style;
  std::optional<lang::Key> key;
  std::string_view name;  // the key's own
};
// Runs at compile time only, so `key` must be a constant such as a literal; `name` then stays
// valid for the whole run.
consteval Row line(HelpStyle style, const char* key) { return {style, lang::Key(key), key}; }
constexpr Row kGap{gap, std::nullopt, ""};

// The order here is the order shown. Each kGap gives a line with empty text and an empty name.
constexpr Row kDocument[] = {
    line(title, "help.title"),
    kGap,
    line(body, "help.about(0)"),
    line(body, "help.about(1)"),
    line(body, "help.about(2)"),
    line(body, "help.about(3)"),
    line(body, "help.about(4)"),
    line(body, "help.about(5)"),
    kGap,
    line(heading, "help.Form4"),
    line(body, "help.Form4(0)"),
    line(body, "help.Form4(1)"),
    line(body, "help.Form4(2)"),
    line(body, "help.Form4(3)"),
    kGap,
    line(heading, "help.Form1"),
    line(body, "help.Form1(0)"),
    kGap,
    line(heading, "help.Form2"),
    line(body, "help.Form2(0)"),
    line(body, "help.Form2(1)"),
    line(body, "help.Form2(2)"),
    line(body, "help.Form2(3)"),
    line(body, "help.Form2(4)"),
    line(body, "help.Form2(5)"),
    line(body, "help.Form2(6)"),
    line(body, "help.Form2(7)"),
    line(body, "help.Form2(8)"),
    line(body, "help.Form2(9)"),
    line(body, "help.Form2(10)"),
    kGap,
    line(heading, "help.Form3"),
    line(body, "help.Form3(0)"),
    line(body, "help.Form3(1)"),
    kGap,
    line(body, "help.anywhere(0)"),
    line(body, "help.anywhere(1)"),
    line(body, "help.anywhere(2)"),
    line(body, "help.anywhere(3)"),
};
}  // namespace

std::vector<HelpLine> help_document(const lang::Words& words, const play::KeyBindings& keys) {
  // The names are all collected before the first mark is made, so no later growth of the vector
  // can move a string that a mark was made from.
  std::vector<std::string> names;
  std::vector<lang::Mark> marks;
  for (const play::StageKeyRow& row : play::stage_keys())
    names.push_back(play::key_shown_name(keys.bound(row.key)));
  // Names and settings are paired by index, so stage_keys() must list its rows in the same order
  // both times.
  for (size_t i = 0; i < names.size(); ++i) marks.emplace_back(play::stage_keys()[i].setting, names[i]);
  std::vector<HelpLine> lines;
  lines.reserve(std::size(kDocument));
  // Every row with a key goes through fill().
  for (const Row& row : kDocument)
    lines.push_back({row.style, row.key ? lang::fill(words(*row.key).view(), marks) : "", row.name});
  return lines;
}

}  // namespace help
