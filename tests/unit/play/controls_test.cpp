// The controls table (play/help/controls.h) against the game and the
// documents: every key code that does something on a screen is the table's
// for that screen, every row's codes do something there, and README.md, the
// manual page and the help document each name every row.
#include "play/help/controls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "forms/input_codes.h"
#include "game/screens/stage/stage_codes.h"
#include "lang/texts.h"
#include "play/help/help_document.h"
#include "support/harness.h"

namespace {

constexpr std::string_view kScreens[] = {"Form4", "Form1", "Form2", "Form3"};
constexpr int kNoKey = 1000;  // beyond every code a keymap gives a game key

bool takes(const help::Control& c, std::string_view screen) {
  return (" " + std::string(c.screens) + " ").find(" " + std::string(screen) + " ") != std::string::npos;
}

std::set<int> table_codes(std::string_view screen) {
  std::set<int> out;
  for (const help::Control& c : help::kControls)
    if (takes(c, screen))
      for (int code : c.codes)
        if (code) out.insert(code);
  return out;
}

// A game with `screen` on view and its controls as a player meets them.
void bring_to(Harness& h, std::string_view screen) {
  Game& g = h.game;
  if (screen == "Form4") return;
  g.rt.click(g.form4, {"Command1", 0});
  if (screen == "Form1") return;
  g.rt.click(g.form1, {"Command1"});
  ASSERT_TRUE(h.step_until(200, [&] { return g.rt.on_view() == &g.form2; }));
  h.ticks(1);
  if (screen == "Form2") return;
  g.m.Life = 0;  // the fade follows at the next tick
  ASSERT_TRUE(h.step_until(400, [&] { return g.rt.on_view() == &g.form3; }));
}

// What a key press changes that a player can tell apart: the screen on
// view, the end, the focus, the help asked for, the story's clock, and on
// the stage the meaning of the requests left for the next tick (a direction
// or an action other than the key itself) and the pause.
using Effect = std::tuple<std::string, bool, std::string, bool, long, int, int, bool>;

Effect effect_of(std::string_view screen, int code) {
  Harness h;
  bring_to(h, screen);
  Game& g = h.game;
  bool helped = false;
  g.rt.on_help = [&] { helped = true; };
  g.rt.key_down(code);
  forms::Screen* on = g.rt.on_view();
  std::string focus;
  if (on && on->focus()) focus = std::string(on->focus()->name) + std::to_string(on->focus()->index);
  int dir = 0, action = 0;
  bool running = false;
  if (on == &g.form2) {
    // Every key leaves itself as both requests; only a walk direction or
    // an action code means more than stopping.
    const int d = g.form2.DirKey, a = g.form2.Action;
    dir = d == forms::key::left || d == forms::key::right ? d : -1;
    action = a == stage::kLunge || a == stage::kStall ? a : -1;
    running = g.form2.c().Timer1.Enabled;
  }
  const long story = on == &g.form1 ? g.form1.StoryTick : 0;
  return {on ? std::string(on->name()) : "", g.rt.ended(), focus, helped, story, dir, action, running};
}

TEST(Controls, EveryKeyThatDoesSomethingIsInTheTable) {
  for (std::string_view screen : kScreens) {
    const Effect none = effect_of(screen, kNoKey);
    std::set<int> bound;
    // No keymap gives a code below Backspace's 8 (1 and 2 would read as the
    // mouse buttons' lunge and stall requests), nor one above 511.
    for (int code = forms::key::backspace; code < 512; ++code)
      if (effect_of(screen, code) != none) bound.insert(code);
    EXPECT_EQ(bound, table_codes(screen))
        << "on " << screen << ": the keys that do something there and the table's differ";
  }
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The part of a document from one heading to the next of its kind, its
// line breaks read as blanks.
std::string section(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  if (a == std::string::npos) return "";
  std::string out = text.substr(a, text.find(to, a + from.size()) - a);
  for (char& c : out)
    if (c == '\n') c = ' ';
  return out;
}

TEST(Controls, EveryDocumentNamesEveryRow) {
  const std::string readme = section(read_file(ZAPPOLO_SOURCE_DIR "/README.md"), "## How to play", "\n## ");
  const std::string man = section(read_file(ZAPPOLO_SOURCE_DIR "/packaging/zappolo.6"), ".SH KEYS", "\n.SH ");
  ASSERT_FALSE(readme.empty());
  ASSERT_FALSE(man.empty());
  for (const help::Control& c : help::kControls) {
    EXPECT_NE(readme.find(c.readme), std::string::npos) << "README.md's How to play lacks " << c.readme;
    EXPECT_NE(man.find(c.man), std::string::npos) << "the manual page's KEYS lacks " << c.man;
  }
  // The help names every key in every language.
  for (const lang::Words* words : lang::kLanguages) {
    std::set<std::string_view> help_lines;
    const std::vector<help::HelpLine> document = help::help_document(*words, play::KeyBindings{});
    for (const help::HelpLine& line : document) help_lines.insert(line.key);
    for (const help::Control& c : help::kControls)
      EXPECT_TRUE(help_lines.contains(c.help))
          << "the " << words->code() << " help document lacks its line " << c.help;
  }
  for (const help::FrontControl& c : help::kFrontControls) {
    EXPECT_NE(readme.find(c.readme), std::string::npos) << "README.md's How to play lacks " << c.readme;
    EXPECT_NE(man.find(c.man), std::string::npos) << "the manual page's KEYS lacks " << c.man;
  }
}

}  // namespace
