// The player's stage keys: names read as keys, bindings settled with their
// conflicts refused (naming both uses), presses turned back into the
// design's codes on the stage only, and the help naming the keys in force.
#include "play/key_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/input_codes.h"
#include "game/screens/stage/stage_codes.h"
#include "play/help/help_document.h"
#include "play/live_game.h"

namespace {

using play::StageKey;

TEST(KeyBindings, NamesReadAsKeysInAnyCase) {
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {
      {"z", 90},      {"Z", 90},          {"7", 55},           {"Space", 32}, {"space", 32},
      {"Left", 37},   {"ARROWRIGHT", 39}, {"up", 38},          {"KeyQ", 81},  {"Numpad1", 97},
      {"Return", 13}, {"enter", 13},      {"NumpadEnter", 13}, {"Shift", 16}, {"ShiftRight", 16},
      {"Esc", 27},    {"Backquote", 192}, {"F3", 114},         {"", 0},       {"Banana", 0},
      {"Key", 0},     {"é", 0},           {"Left ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(play::key_by_name(c.name), c.code) << '"' << c.name << '"';
}

TEST(KeyBindings, EachKeysSettingNameReadsBackAsThatKey) {
  for (int code = 1; code < 256; ++code) {
    const std::string name = play::key_setting_name(code);
    if (play::key_by_name(name) == 0) continue;  // a code no key gives
    EXPECT_EQ(play::key_by_name(name), code) << name;
  }
  EXPECT_EQ(play::key_setting_name(37), "Left");
  EXPECT_EQ(play::key_shown_name(37), "←");
  EXPECT_EQ(play::key_setting_name(90), "Z");
  EXPECT_EQ(play::key_setting_name(32), "Space");
}

struct Wish {
  StageKey key;
  const char* name;
};

// The bindings `wishes` settle to, one wish a line, and the problems said.
play::KeyBindings settle(std::initializer_list<Wish> wishes, std::vector<std::string>& said) {
  play::KeyChoice choice;
  std::vector<play::KeyProblem> problems;
  int line = 0;
  for (const Wish& w : wishes) choice.wish(w.key, w.name, ++line, problems);
  const play::KeyBindings b = choice.settle(problems);
  for (const play::KeyProblem& p : problems)
    said.push_back("line " + std::to_string(p.line) + ": " + p.asked + ": " + p.why);
  return b;
}

TEST(KeyBindings, ConflictsAreRefusedNamingBoth) {
  struct Case {
    std::initializer_list<Wish> wishes;
    std::array<int, 5> keys;  // left, right, lunge, stall, pause
    std::vector<std::string> said;
  };
  const std::string taken_lunge = "Z はもう「突き」のキーです / Z is already the key to lunge";
  const Case cases[] = {
      {{}, {37, 39, 90, 88, 65}, {}},
      {{{StageKey::lunge, "space"}}, {37, 39, 32, 88, 65}, {}},
      // Two keys swap whichever line comes first.
      {{{StageKey::lunge, "x"}, {StageKey::stall, "z"}}, {37, 39, 88, 90, 65}, {}},
      {{{StageKey::walk_left, "a"}, {StageKey::pause, "Left"}}, {65, 39, 90, 88, 37}, {}},
      // A key another stage key keeps: the moved one gives way.
      {{{StageKey::walk_left, "z"}}, {37, 39, 90, 88, 65}, {"line 1: key_left = z: " + taken_lunge}},
      // Two moved onto one key: the later line gives way.
      {{{StageKey::lunge, "q"}, {StageKey::stall, "Q"}},
       {37, 39, 81, 88, 65},
       {"line 2: key_stall = Q: Q はもう「突き」のキーです / Q is already the key to lunge"}},
      // A refusal that puts a key back where another went refuses that one too.
      {{{StageKey::walk_left, "q"}, {StageKey::lunge, "q"}, {StageKey::pause, "z"}},
       {81, 39, 90, 88, 65},
       {"line 2: key_lunge = q: Q はもう「左へ歩く」のキーです / Q is already the key to walk left",
        "line 3: key_pause = z: " + taken_lunge}},
      // The last wish for a key counts.
      {{{StageKey::lunge, "q"}, {StageKey::lunge, "w"}}, {37, 39, 87, 88, 65}, {}},
      // Keys a front end keeps, and names no key has.
      {{{StageKey::lunge, "F1"},
        {StageKey::stall, "f11"},
        {StageKey::pause, "Tab"},
        {StageKey::walk_left, "Ctrl"}},
       {37, 39, 90, 88, 65},
       {"line 1: key_lunge = F1: F1 はヘルプを開くキーです / F1 is kept for the help",
        "line 2: key_stall = f11: F11 は全画面の切り替えのキーです / F11 is kept for full screen",
        "line 3: key_pause = Tab: Tab はウィンドウやブラウザーが使うキーです / Tab is kept for the window "
        "and the browser",
        "line 4: key_left = Ctrl: Ctrl はウィンドウやブラウザーが使うキーです / Ctrl is kept for the window "
        "and the "
        "browser"}},
      {{{StageKey::walk_right, "banana"}},
       {37, 39, 90, 88, 65},
       {"line 1: key_right = banana: 「banana」というキーはありません / there is no key called “banana”"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> said;
    const play::KeyBindings b = settle(c.wishes, said);
    std::array<int, 5> keys{};
    for (const play::StageKeyRow& row : play::stage_keys())
      keys[static_cast<size_t>(row.key)] = b.bound(row.key);
    EXPECT_EQ(keys, c.keys) << (c.said.empty() ? "" : c.said[0]);
    EXPECT_EQ(said, c.said);
  }
}

TEST(KeyBindings, BindAllIsAllOrNothing) {
  play::KeyBindings b;
  std::vector<play::KeyProblem> problems;
  const std::vector<std::string> swap = {"", "", "x", "z", ""};
  ASSERT_TRUE(play::bind_all(swap, b, problems, lang::kJapaneseWords));
  EXPECT_EQ(b.bound(StageKey::lunge), 88);
  const std::vector<std::string> clash = {"Space", "", "Space", "", ""};
  EXPECT_FALSE(play::bind_all(clash, b, problems, lang::kJapaneseWords));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(b.bound(StageKey::lunge), 88) << "a refused set leaves the bindings as they were";
  EXPECT_EQ(b.bound(StageKey::walk_left), 37);
}

TEST(KeyBindings, OnTheStageAPressGivesTheDesignsCode) {
  std::vector<std::string> said;
  const play::KeyBindings b =
      settle({{StageKey::lunge, "Space"}, {StageKey::walk_left, "x"}, {StageKey::stall, "Left"}}, said);
  ASSERT_TRUE(said.empty());
  struct Case {
    int pressed;
    int stage_gets;
  };
  const Case cases[] = {
      {32, 90},   // Space lunges
      {88, 37},   // X walks left
      {37, 88},   // Left steps into the stall
      {39, 39},   // Right is still Right
      {65, 65},   // so is A
      {90, 346},  // Z, whose job went to Space, is any other key now
      {81, 81},   // Q was never a stage key
  };
  for (const Case& c : cases) EXPECT_EQ(b.on_stage(c.pressed), c.stage_gets) << c.pressed;
  for (int code = 1; code < 256; ++code) EXPECT_EQ(play::KeyBindings{}.on_stage(code), code);
}

// A live game with Space for the lunge: Space still presses the title's
// button, and on the stage it leaves the lunge request; the state line (what
// recordings check) shows only the design's codes.
class HandTime final : public away::TimeSource {
 public:
  uint64_t now_ms() const override { return now_; }
  void pass(uint64_t ms) { now_ += ms; }

 private:
  uint64_t now_ = 5000;
};

TEST(KeyBindings, ALiveGameAppliesThemOnTheStageOnly) {
  HandTime machine;
  play::LiveGame live(7, machine);
  std::vector<std::string> said;
  live.set_keys(settle({{StageKey::lunge, "Space"}}, said));
  live.run().start();
  Game& g = live.game();
  live.key_down(forms::key::space, false);  // the easy button holds the focus
  ASSERT_EQ(live.rt().on_view(), &g.form1);
  g.rt.click(g.form1, {"Command1"});
  for (int i = 0; i < 2000 && live.rt().on_view() != &g.form2; ++i) {
    machine.pass(live.ms_to_next_due().value_or(50));
    live.fire_next_due();
  }
  ASSERT_EQ(live.rt().on_view(), &g.form2);
  live.key_down(forms::key::space, false);
  EXPECT_EQ(g.form2.Action, stage::kLunge);
  EXPECT_EQ(g.form2.DirKey, forms::key::z);
  live.key_down(forms::key::z, false);
  EXPECT_NE(g.form2.Action, stage::kLunge) << "Z is no longer the lunge";
  EXPECT_NE(g.form2.DirKey, forms::key::z);
}

TEST(KeyBindings, TheHelpNamesTheKeysInForce) {
  std::vector<std::string> said;
  const play::KeyBindings b = settle({{StageKey::lunge, "Space"}, {StageKey::pause, "p"}}, said);
  std::string design, bound;
  for (const help::HelpLine& l : help::help_document(lang::kJapaneseWords, play::KeyBindings{}))
    design += l.text + "\n";
  for (const help::HelpLine& l : help::help_document(lang::kJapaneseWords, b)) bound += l.text + "\n";
  EXPECT_NE(design.find("← →: 歩く / walk           Z: 突き / lunge\n"), std::string::npos) << design;
  EXPECT_NE(design.find("A: 一時停止・再開 / pause and resume\n"), std::string::npos);
  EXPECT_NE(design.find("A = Z, B = X, Start = A\n"), std::string::npos);
  EXPECT_NE(bound.find("← →: 歩く / walk           Space: 突き / lunge\n"), std::string::npos) << bound;
  EXPECT_NE(bound.find("P: 一時停止・再開 / pause and resume\n"), std::string::npos);
  EXPECT_NE(bound.find("A = Space, B = X, Start = P\n"), std::string::npos);
}

}  // namespace
