// How a front end keeps the table between games, wherever it keeps its
// text (the desktop's file, the page's storage): read whole, and when it
// cannot be read as a table, set aside under a new name (never lost) and a
// new table started at once from the rows that could be read; changed by
// reading it again first, so that what another game saved meanwhile stays.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lang/texts.h"
#include "play/scores/table.h"

namespace scores {

// Where a front end keeps the table's text.
class Store {
 public:
  virtual ~Store() = default;
  enum class Got {
    nothing,   // no table kept yet
    text,      // the text as kept
    damaged,   // there, but cannot be read whole (`why`): it is set aside
    unusable,  // no table can be kept there (`why`): nothing is written
  };
  virtual Got read(std::string& text, std::string& why) = 0;
  // Moves the damaged text to a new name beside it, never over another;
  // false with `why` when it cannot.
  virtual bool set_aside(std::string& new_name, std::string& why) = 0;
  // Replaces the text whole; false with `why` when it cannot.
  virtual bool write(std::string_view text, std::string& why) = 0;
  // What messages call it: the file's path, the storage's key.
  virtual std::string name() const = 0;
};

struct Kept {
  Table table;
  // What the player should be told, once (a table set aside, one that
  // cannot be kept); empty when all is well.
  std::string trouble;
  bool keepable = true;  // false: changes live for this run only
};

enum class Damaged {
  said,       // only said: the reader leaves it be (zappolo --scores)
  set_aside,  // moved aside and a new table written in its place
};

// The messages in `trouble` are in `words`.
Kept read_kept(Store& store, Damaged damaged, const lang::Words& words);

// Reads the table again (setting a damaged one aside), lets `change` alter
// it and writes it back whole.
Kept change_kept(Store& store, const std::function<void(Table&)>& change, const lang::Words& words);

// A game in the kept table: where it went, as it was entered.
struct Entered {
  Difficulty difficulty;
  Score game;
  size_t place;  // from 0
};

// Puts a game that has just ended in the kept table under the last name
// given (its `name` is set so); what it became when it made the ten. The
// table as now kept goes into `kept`.
std::optional<Entered> enter_kept(Store& store, Difficulty d, Score game, Kept& kept,
                                  const lang::Words& words);

// Gives the entered game its name in the kept table, when it changed:
// true, `entered` and `kept` then hold it.
bool rename_kept(Store& store, Entered& entered, std::string_view name, Kept& kept, const lang::Words& words);

}  // namespace scores
