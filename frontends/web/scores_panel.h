// The best scores in the page: kept in the browser's storage as the
// desktop keeps its file (play/scores/kept_table.h), shown in a panel
// beside the canvas (page.js) from the moment a game's result screen shows,
// with the new row's name typed there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/game_run.h"
#include "play/scores/game_end.h"
#include "play/scores/kept_table.h"

namespace web {

// The browser's storage under `key` ("zappolo.best-scores", page.js); a
// damaged text is moved to KEY.bad-N.
class PageStore final : public scores::Store {
 public:
  explicit PageStore(std::string key) : key_(std::move(key)) {}
  Got read(std::string& text, std::string& why) override;
  bool set_aside(std::string& new_name, std::string& why) override;
  bool write(std::string_view text, std::string& why) override;
  std::string name() const override { return key_; }

 private:
  std::string key_;
};

class ScoresPanel {
 public:
  // `key`: where the browser's storage keeps the table; `words`: the
  // language of the panel's words.
  ScoresPanel(std::string key, const lang::Words& words) : store_(std::move(key)), words_(words) {}
  // After the screen on view changed: a game that has just ended enters
  // the table (its recording notes it) and the panel shows, with the new
  // row's name ready when it made the ten.
  void look(play::GameRun& run);
  // The name as typed in the panel so far.
  void rename(std::string_view typed);
  // What the panel shows, as the JSON page.js draws it from.
  std::string view() const;

 private:
  void take(scores::Kept& kept);

  PageStore store_;
  const lang::Words& words_;
  scores::GameEndWatch watch_;
  scores::Table table_;
  std::optional<scores::Entered> entered_;
  std::string trouble_;
};

}  // namespace web
