// The best scores in the live game: the game that just ended enters the
// table the moment its result screen shows (so quitting never waits for a
// name), and the best-scores window opens beside it with the new row's
// name ready to type; F2 opens the window at any time.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "forms/picture.h"
#include "frontends/desktop/best_scores_file.h"
#include "frontends/desktop/scores_page.h"
#include "frontends/desktop/side_window.h"
#include "frontends/desktop/window.h"
#include "play/game_run.h"
#include "play/scores/game_end.h"
#include "render/text.h"

namespace desktop {

class BestScores {
 public:
  // `file`: where the table is kept; `speed`: the per cent of the design's
  // pace the game runs at. Reads the table, setting a damaged file aside.
  // Its words, and the messages it says, are in `words`.
  BestScores(render::TextRasterizer& text, int scale, const forms::Picture* icon, ScoresFile file, int speed,
             const lang::Words& words);

  // What the player should be told, once: a file set aside, a table that
  // could not be written. Empty when there is nothing new.
  std::string take_trouble();
  // After every event: a game that has just ended enters the table, and
  // when it made the ten its recording notes it (score_note) and the
  // window opens beside `on_view` (the result screen's window) for its name.
  void look(play::GameRun& run, const Window* on_view);
  // F2: opens the window beside `owner`, or brings it to the front.
  void open_or_raise(const Window* owner);
  void follow_owner(const Window* owner) { window_.follow_owner(owner); }
  // Takes the events aimed at the window: the name's keys (letters, digits,
  // blank, '-', '.', Backspace; Enter keeps it), Left, Right and Tab for the
  // other difficulty's table, Escape and the close button, which keep the
  // name typed so far.
  bool handle(const SDL_Event& e);
  void paint() { window_.paint(page_); }
  // Open while a game is still being played (F2 on the stage): the game
  // waits for the player, as with the help window.
  bool holds_the_game() const { return window_.is_open() && !watch_.ended(); }
  // A game pad's button while a name is typed and the window holds the
  // keyboard: the d-pad spells it (scores::pad_step), A or Start keeps it.
  // True when it was taken.
  bool pad_button(const SDL_Event& e);
  // The game is ending: a name still being typed is kept as it stands.
  void finish();

 private:
  // The game just entered, while its name is typed.
  struct Entry {
    scores::Entered entered;
    std::string typed;  // the name so far
  };
  void type(const SDL_Keysym& key);
  // Writes the name typed for the entry, if it changed.
  void keep_name();
  // The table as now kept, and what to say of it.
  void take(scores::Kept& kept);
  void redraw();

  render::TextRasterizer& text_;
  int scale_;
  const forms::Picture* icon_;
  const lang::Words& words_;
  ScoresFile file_;
  int speed_;
  scores::GameEndWatch watch_;
  scores::Table table_;
  std::optional<Entry> entry_;  // while its name is typed
  scores::Difficulty shown_ = scores::Difficulty::easy;
  std::string trouble_;
  SideWindow window_;
  render::Frame page_;
};

}  // namespace desktop
