// The best scores as the desktop keeps them: one small text file
// (play/scores/table_text.h) under the player's data folder, written whole
// or not at all like the settings, set aside beside it as NAME.bad-N when
// it cannot be read (play/scores/kept_table.h).
#pragma once

#include <string>

#include "play/scores/kept_table.h"

namespace desktop {

// $XDG_DATA_HOME/zappolo/best-scores.txt, or
// ~/.local/share/zappolo/best-scores.txt; empty when neither says where.
std::string best_scores_path();

// The file at `path` as the table's store: a missing one is no table yet;
// a directory, a device or no path at all can keep none; one larger than
// 64 KiB or unreadable is damaged. Writing makes the folder if need be.
class ScoresFile final : public scores::Store {
 public:
  // `why_none`: why there is no path, when there is none.
  explicit ScoresFile(std::string path, std::string why_none = "")
      : path_(std::move(path)), why_none_(std::move(why_none)) {}
  Got read(std::string& text, std::string& why) override;
  bool set_aside(std::string& new_name, std::string& why) override;
  bool write(std::string_view text, std::string& why) override;
  std::string name() const override { return path_; }

 private:
  std::string path_;
  std::string why_none_;
};

// The desktop's own: the file at best_scores_path().
ScoresFile best_scores_file();

}  // namespace desktop
