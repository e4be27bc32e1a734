// One line of a language's table: the key a design or a front end asks for
// (screen, then control, then property or part, as in "Form4.Command1(0).Caption")
// and the text a player reads, UTF-8.
#pragma once

#include <string_view>

namespace lang {

struct Entry {
  std::string_view key;
  std::string_view text;
};

}  // namespace lang
