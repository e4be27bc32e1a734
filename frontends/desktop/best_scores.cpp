/*
 * Puts a finished game into the best-score table, shows that table in a side window and lets the
 * player spell a name there by keyboard or pad. look() starts an entry when a game that ended
 * makes the table; type() and pad_button() edit its text, and finish() writes the text back and
 * drops the entry. While entry_ is empty, keys can only switch tables or close the window. A
 * change to entry_ or shown_ reaches the screen only through redraw().
 */
#include "frontends/desktop/best_scores.h"

#include <ctime>
#include <utility>

#include "frontends/desktop/best_scores_file.h"
#include "lang/texts.h"
#include "os/local_time.h"
#include "play/scores/table_text.h"

namespace desktop {

namespace {

// The character a key types into a name, or 0: letters (Shift or Caps Lock
// for capitals), digits, a blank, '-' and '.'. Text input stays off in the
// game, so the keys are read as keys.
char typed_char(const SDL_Keysym& key) {
  const SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) {
    // Shift and Caps Lock cancel each other out. With one of them on, the C key gives 'A' + 2 =
    // 'C'; with both or neither, 'c'.
    const bool upper = ((key.mod & KMOD_SHIFT) != 0) != ((key.mod & KMOD_CAPS) != 0);
    return static_cast<char>((upper ? 'A' : 'a') + (sym - SDLK_a));
  }
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<char>('0' + (sym - SDLK_0));
  // SDL numbers the keypad 1 to 9 and then 0, so 0 cannot share this sum and has its own line.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
  if (sym == SDLK_KP_0) return '0';
  if (sym == SDLK_SPACE || sym == SDLK_MINUS || sym == SDLK_PERIOD) return static_cast<char>(sym);
  return 0;
}

// The d-pad spells a name.
constexpr std::pair<SDL_GameControllerButton, scores::PadStep> kPadSteps[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, scores::PadStep::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, scores::PadStep::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, scores::PadStep::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, scores::PadStep::right},
};

}  // namespace

BestScores::BestScores(render::TextRasterizer& text, int scale, const forms::Picture* icon, ScoresFile file,
                       int speed, const lang::Words& words)
    : text_(text), scale_(scale), icon_(icon), words_(words), file_(std::move(file)), speed_(speed) {
  // A message from this read waits in trouble_ until take_trouble() fetches it.
  scores::Kept kept = scores::read_kept(file_, scores::Damaged::set_aside, words_);
  table_ = std::move(kept.table);
  trouble_ = std::move(kept.trouble);
}

std::string BestScores::take_trouble() { return std::exchange(trouble_, {}); }

void BestScores::look(play::GameRun& run, const Window* on_view) {
  const std::optional<scores::GameEnd> end = watch_.look(run.game());
  if (!end) return;
  scores::Score game = end->score;
  game.when = scores::when_text(os::local_time(std::time(nullptr)));
  game.speed = speed_;
  scores::Kept kept;
  const std::optional<scores::Entered> entered =
      scores::enter_kept(file_, end->difficulty, game, kept, words_);
  // Taken before the check below: the table or a message may be new even when the game earned no
  // place.
  take(kept);
  if (!entered) return;
  run.note(scores::score_note(entered->difficulty, entered->game));
  // Typing starts from the name the entered row already carries.
  entry_ = Entry{*entered, entered->game.name};
  shown_ = entered->difficulty;
  window_.close();  // opened again beside the result screen
  open_or_raise(on_view);
}

void BestScores::open_or_raise(const Window* owner) {
  // A window already open is only brought forward, neither redrawn nor moved, which is why look()
  // closes it first.
  if (window_.raise()) return;
  // The page must be drawn before open(), which is handed it.
  redraw();
  window_.open(std::string(words_("scores.Caption")), page_, icon_, owner);
  // Beside the game's window, not over it.
  if (owner) window_.window()->place_beside(*owner);
}

bool BestScores::handle(const SDL_Event& e) {
  switch (window_.handle(e)) {
    case SideWindow::Seen::not_mine:
      return false;
    case SideWindow::Seen::taken:
      return true;
    case SideWindow::Seen::key:
      type(e.key.keysym);
      return true;
    case SideWindow::Seen::closed:
      // No redraw here: the next open_or_raise() draws the page afresh.
      finish();
      return true;
  }
  return true;
}

void BestScores::type(const SDL_Keysym& key) {
  // These work without an entry too. With two tables, each of the three keys simply flips to the
  // other one, and a half-typed name stays in entry_.
  if (key.sym == SDLK_LEFT || key.sym == SDLK_RIGHT || key.sym == SDLK_TAB) {
    shown_ = shown_ == scores::Difficulty::easy ? scores::Difficulty::hard : scores::Difficulty::easy;
    redraw();
    return;
  }
  if (!entry_) return;
  // Refers into entry_, so it dangles once finish() resets that; the Enter branch returns without
  // using it again.
  std::string& typed = entry_->typed;
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
    finish();
    redraw();
    return;
  }
  if (key.sym == SDLK_BACKSPACE) {
    if (typed.empty()) return;
    typed.pop_back();
  } else if (const char c = typed_char(key);
             c && typed.size() < scores::kNameMax && !(c == ' ' && typed.empty())) {
    // Reached only with a typable character, room below kNameMax, and no blank in first place.
    typed += c;
  } else {
    return;
  }
  redraw();
}

bool BestScores::pad_button(const SDL_Event& e) {
  if (e.type != SDL_CONTROLLERBUTTONDOWN || !entry_ || !window_.window()) return false;
  // A pad event names no window, so the keyboard focus decides whether the button is meant for
  // this one.
  SDL_Window* focus = SDL_GetKeyboardFocus();
  if (!focus || SDL_GetWindowID(focus) != window_.window()->id()) return false;
  const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
  if (button == SDL_CONTROLLER_BUTTON_A || button == SDL_CONTROLLER_BUTTON_START) {
    finish();
    redraw();
    return true;
  }
  for (const auto& [on, step] : kPadSteps)
    if (button == on) {
      entry_->typed = scores::pad_step(entry_->typed, step);
      redraw();
      return true;
    }
  return false;
}

// Saving comes before the reset because keep_name() reads entry_. A second call finds no entry and
// does nothing.
void BestScores::finish() {
  if (!entry_) return;
  keep_name();
  entry_.reset();
}

// Needs entry_ to be set, which finish() checks. Unless rename_kept() returns true, the table in
// memory stays as it was.
void BestScores::keep_name() {
  scores::Kept kept;
  if (scores::rename_kept(file_, entry_->entered, entry_->typed, kept, words_)) take(kept);
}

void BestScores::take(scores::Kept& kept) {
  table_ = std::move(kept.table);
  // An empty message does not wipe out an earlier one that has not been fetched yet.
  if (!kept.trouble.empty()) trouble_ = std::move(kept.trouble);
}

void BestScores::redraw() {
  // The size before drawing, so that the window is resized only when the new page differs from it.
  const int width = page_.width, height = page_.height;
  std::optional<Naming> naming;
  if (entry_) naming = Naming{entry_->entered.difficulty, entry_->entered.place, entry_->typed};
  draw_scores_page(page_, text_, scale_, table_, shown_, naming, words_);
  Window* window = window_.window();
  if (!window) return;
  if (page_.width != width || page_.height != height) window->resize(page_.width, page_.height);
  window->needs_repaint = true;
}

}  // namespace desktop
