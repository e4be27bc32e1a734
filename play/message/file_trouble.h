// The table's words for a file the game could not make or write, in the
// run's language, with the path in them and the system's own reason after
// them as it comes: the recordings' and the best scores' messages.
#pragma once

#include <string>
#include <string_view>

#include "lang/marks.h"
#include "lang/texts.h"

namespace message {

// "cannot make PATH: WHY", in `words`.
inline std::string cannot_make(std::string_view path, std::string_view why, const lang::Words& words) {
  return lang::fill(words("files.cannot-make").view(), {{"path", path}}) + ": " + std::string(why);
}

// "cannot write PATH: WHY", in `words`.
inline std::string cannot_write(std::string_view path, std::string_view why, const lang::Words& words) {
  return lang::fill(words("files.cannot-write").view(), {{"path", path}}) + ": " + std::string(why);
}

}  // namespace message
