/*
 * Keeps the best-scores table in a Store by reading, changing and writing it back. Both enter_kept
 * and rename_kept go through change_kept, which starts from read_kept each time, so a change lands
 * on the rows now stored and not on an earlier copy. What the store reports as failed is gathered
 * as text in Kept::trouble, while keepable decides whether change_kept writes.
 */
#include "play/scores/kept_table.h"

#include "lang/texts.h"
#include "play/message/file_trouble.h"
#include "play/scores/table_text.h"

namespace scores {

namespace {

std::string not_kept(const std::string& why, const lang::Words& words) {
  return std::string(words("scores.not-kept")) + ": " + why;
}

// The first problem and how many more: enough to find the line.
std::string summary(const std::vector<std::string>& problems) {
  // `problems` must not be empty, as front() is taken unchecked; three problems give the first
  // plus " (and 2 more)".
  std::string s = problems.front();
  if (problems.size() > 1) s += " (and " + std::to_string(problems.size() - 1) + " more)";
  return s;
}

// Writes the table; the reason goes after what `trouble` already says.
void write(Store& store, const Table& table, std::string& trouble, const lang::Words& words) {
  // A failure is joined on after "; ", so an earlier message, such as a table set aside, is still
  // told.
  if (std::string why; !store.write(format_table(table), why))
    trouble = (trouble.empty() ? "" : trouble + "; ") +
              not_kept(message::cannot_write(store.name(), why, words), words);
}

}  // namespace

Kept read_kept(Store& store, Damaged damaged, const lang::Words& words) {
  Kept kept;
  std::string text, why;
  Read read;
  switch (store.read(text, why)) {
    case Store::Got::nothing:
      return kept;
    case Store::Got::unusable:
      kept.keepable = false;
      kept.trouble = not_kept(store.name().empty() ? why : store.name() + ": " + why, words);
      return kept;
    case Store::Got::text:
      read = parse_table(text);
      break;
    case Store::Got::damaged:
      // Nothing was parsed, so the table stays empty; the reason stands as its one problem and
      // takes the same path as bad lines.
      read.problems.push_back(why);
      break;
  }
  kept.table = std::move(read.table);
  if (read.problems.empty()) return kept;
  const std::string what = store.name() + ": " + summary(read.problems);
  if (damaged == Damaged::said) {
    kept.trouble = what;
    return kept;
  }
  std::string aside;
  if (!store.set_aside(aside, why)) {
    // Left where it is: a new table written over it would lose it.
    kept.keepable = false;
    kept.trouble = not_kept(what + "; " + std::string(words("scores.cannot-set-aside")) + ": " + why, words);
    return kept;
  }
  kept.trouble = std::string(words("scores.set-aside")) + ": " + what + " -> " + aside;
  write(store, kept.table, kept.trouble, words);
  return kept;
}

Kept change_kept(Store& store, const std::function<void(Table&)>& change, const lang::Words& words) {
  Kept kept = read_kept(store, Damaged::set_aside, words);
  change(kept.table);
  // A table that cannot be kept is still changed and returned, but the store is left alone.
  if (kept.keepable) write(store, kept.table, kept.trouble, words);
  return kept;
}

std::optional<Entered> enter_kept(Store& store, Difficulty d, Score game, Kept& kept,
                                  const lang::Words& words) {
  std::optional<size_t> place;
  kept = change_kept(
      store,
      [&](Table& t) {
        // The name comes from the table just read, so one saved meanwhile by another game is used.
        game.name = t.last_name;
        place = insert(t, d, game);
      },
      words);
  if (!place) return std::nullopt;
  return Entered{d, game, *place};
}

bool rename_kept(Store& store, Entered& entered, std::string_view name, Kept& kept,
                 const lang::Words& words) {
  const std::string cleaned = clean_name(name);
  // Compared after cleaning: "Ann " against "Ann" is no change, and the store is not even read.
  if (cleaned == entered.game.name) return false;
  kept = change_kept(
      store, [&](Table& t) { rename(t, entered.difficulty, entered.game, cleaned); }, words);
  entered.game.name = cleaned;
  return true;
}

}  // namespace scores
