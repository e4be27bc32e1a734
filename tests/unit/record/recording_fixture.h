// A game played on the virtual clock with every kind of input the runtime
// delivers, written as a recording, for the replay tests.
#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "forms/virtual_driver.h"
#include "game/screens/game.h"
#include "play/record/recorder.h"
#include "play/state/state_line.h"

// A recording's lines without their line ends, and back.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

inline std::string text_of(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

struct RecordedGame {
  static constexpr uint32_t kSeed = 7;

  // The game shows `language`, the design's Japanese unless a test asks.
  explicit RecordedGame(const lang::Words& language = lang::kJapaneseWords) : words(language) {
    recorder.emplace(out, game_clock, game, kSeed);
    recorder->start();
  }

  // The title by Tab, a press and Space, the story cut short with Skip, the stage
  // walked with keys and the steering strip, lunges, a stall, both pauses,
  // then standing still until the result screen, which is closed.
  std::string play_to_the_end() {
    auto& rt = game.rt;
    driver.wait(400);
    rt.key_down(forms::key::tab);                                // to the hard start
    rt.pointer_down(game.form4, 500, 2950, forms::mouse::left);  // the easy start takes the focus ...
    rt.pointer_up(game.form4, 100, 100, forms::mouse::left);     // ... and is let go off it
    rt.key_down(forms::key::space);
    driver.wait(800);
    click("Command1");  // Skip
    driver.ticks(30);
    rt.key_down(forms::key::right);
    rt.key_down(forms::key::right, true);  // held down
    driver.ticks(12);
    rt.key_down(forms::key::z);
    driver.ticks(9);
    mouse_move("Label1", 3000, 40);
    driver.ticks(6);
    mouse_down("Label1", forms::mouse::left);
    driver.ticks(9);
    mouse_down("Label1", forms::mouse::right);  // into a stall, or out of one
    driver.ticks(8);
    rt.key_down(forms::key::x);
    driver.ticks(5);
    mouse_down("Label1", forms::mouse::middle);  // pause ...
    driver.wait(700);
    click("Label2");  // ... and resume
    rt.key_down(forms::key::a);
    driver.wait(400);
    rt.key_down(forms::key::a);
    rt.key_down(forms::key::down);  // stand still until the veil
    for (int i = 0; i < 4000 && !game.form3.loaded(); ++i) driver.ticks(1);
    driver.wait(1500);
    rt.close(game.form3);
    recorder->finish();
    return out.str();
  }

  std::string final_state() { return state::state_line(game, clock.timeGetTime()); }

  void click(std::string_view control) { game.rt.click(*game.rt.on_view(), id(control)); }
  void mouse_move(std::string_view control, float x, float y) {
    game.rt.mouse_move(*game.rt.on_view(), id(control), 0, x, y);
  }
  void mouse_down(std::string_view control, int button) {
    game.rt.mouse_down(*game.rt.on_view(), id(control), button, 1234.5f, 60.25f);
  }
  forms::ControlId id(std::string_view text) {
    std::vector<forms::ControlRef> refs;
    game.rt.on_view()->list_controls(refs);
    for (const auto& r : refs)
      if (r.id.text() == text) return r.id;
    return {};
  }

  const lang::Words& words;
  forms::VirtualClock clock{123456};
  record::RecordingClock game_clock{clock};
  Game game{game_clock, kSeed, words};
  forms::VirtualDriver driver{clock, game.rt};
  std::ostringstream out;
  std::optional<record::Recorder> recorder;
};
