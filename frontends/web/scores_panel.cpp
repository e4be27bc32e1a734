/*
 * Enters each finished game in the stored best scores and sends the page the panel to draw. look()
 * takes a game's end from the watch, has it entered through PageStore, keeps the resulting table
 * with take() and shows view(). rename() then works on the entry that look() left in entered_, and
 * shows the panel again.
 */
#include "frontends/web/scores_panel.h"

#include <ctime>

#include "frontends/web/page.h"
#include "lang/texts.h"
#include "os/local_time.h"
#include "play/scores/table_text.h"
#include "play/state/json.h"

namespace web {

scores::Store::Got PageStore::read(std::string& text, std::string& why) {
  // An empty key counts as refused without asking the page, and the reason below tells the two
  // cases apart.
  switch (key_.empty() ? PageStored::refused : page_scores_read(key_, text)) {
    case PageStored::nothing:
      return Got::nothing;
    case PageStored::text:
      return Got::text;
    case PageStored::refused:
      break;
  }
  why = key_.empty() ? "the page keeps no best scores" : "the browser keeps no storage for this page";
  return Got::unusable;
}

bool PageStore::set_aside(std::string& new_name, std::string& why) {
  new_name = page_scores_set_aside(key_);
  if (!new_name.empty()) return true;
  why = "the browser refused to store it";
  return false;
}

bool PageStore::write(std::string_view text, std::string& why) {
  if (page_scores_write(key_, std::string(text))) return true;
  why = "the browser refused to store it";
  return false;
}

void ScoresPanel::look(play::GameRun& run) {
  const std::optional<scores::GameEnd> end = watch_.look(run.game());
  if (!end) return;
  scores::Score game = end->score;
  game.when = scores::when_text(os::local_time(std::time(nullptr)));
  game.speed = run.speed();
  scores::Kept kept;
  // Replaced at every game's end, so after a game that enters no row, rename() has nothing to act
  // on and "naming" is null.
  entered_ = scores::enter_kept(store_, end->difficulty, game, kept, words_);
  take(kept);
  if (entered_) run.note(scores::score_note(entered_->difficulty, entered_->game));
  page_scores_show(view());
}

void ScoresPanel::rename(std::string_view typed) {
  if (!entered_) return;
  scores::Kept kept;
  // On failure the table and the panel stay as they were.
  if (!scores::rename_kept(store_, *entered_, typed, kept, words_)) return;
  take(kept);
  page_scores_show(view());
}

// Moves the contents out, so `kept` must not be read afterwards. An empty trouble leaves the
// earlier one in place, and the panel goes on showing it until another replaces it.
void ScoresPanel::take(scores::Kept& kept) {
  table_ = std::move(kept.table);
  if (!kept.trouble.empty()) trouble_ = std::move(kept.trouble);
}

std::string ScoresPanel::view() const {
  state::Json j;
  j.open().field("caption", words_("scores.Caption").view());
  j.array("heads");
  for (const std::string& head : scores::column_heads(words_)) j.value(std::string_view(head));
  j.end_array().array("tables");
  for (scores::Difficulty d : scores::kDifficulties) {
    j.open().field("caption", scores::difficulty_caption(d, words_)).array("rows");
    // Each table gets kKept rows however few scores it holds: with three scores, rows 0 to 2 get
    // theirs and the rest are made from a null pointer, which also keeps the index within the
    // table.
    for (size_t i = 0; i < scores::kKept; ++i) {
      j.open_array();
      for (const std::string& cell : scores::row_of(i, i < table_.of(d).size() ? &table_.of(d)[i] : nullptr))
        j.value(std::string_view(cell));
      j.end_array();
    }
    j.end_array().close();
  }
  j.end_array().key("naming");
  if (entered_)
    j.open()
        .field("table", static_cast<int>(entered_->difficulty))
        .field("place", static_cast<int>(entered_->place))
        .field("name", std::string_view(entered_->game.name))
        .field("hint", words_("scores.entered").view())
        .close();
  else
    j.null();
  return j.field("trouble", std::string_view(trouble_)).close().str();
}

}  // namespace web
