// The page's keys against the controls table (play/help/controls.h): every
// key position that gives one of the game's key codes is the table's for
// that code, and every position the table names gives it.
#include "play/help/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/web/keymap.h"
#include "play/key_names.h"
#include "support/control_rows.h"

namespace {

// Every key position the page can tell apart, with what a US layout types there.
std::vector<std::pair<std::string, std::string>> presses() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const play::KeyName& k : play::key_names())
    if (!k.position.empty()) out.emplace_back("Unidentified", std::string(k.position));
  for (char c = 'A'; c <= 'Z'; ++c)
    out.emplace_back(std::string(1, static_cast<char>(c - 'A' + 'a')), "Key" + std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) out.emplace_back(std::string(1, c), "Digit" + std::string(1, c));
  for (int n = 1; n <= 24; ++n) out.emplace_back("Unidentified", "F" + std::to_string(n));
  return out;
}

using control_rows::gives;
using control_rows::listed;

TEST(PageControls, EveryKeyGivingAGameCodeIsInTheTable) {
  for (const auto& [key, code] : presses()) {
    const int given = web::key_code(key, code);
    for (const help::Control& c : help::kControls)
      if (gives(c, given)) {
        EXPECT_TRUE(listed(c.web, code)) << code << " gives " << given << ", which the row of " << c.web
                                         << " holds, but the row does not name it";
      }
  }
}

TEST(PageControls, EveryKeyOfTheTableGivesItsCode) {
  for (const help::Control& c : help::kControls) {
    for (const std::string& name : control_rows::names(c.web)) {
      std::string key = "Unidentified";
      if (name.starts_with("Key")) key = std::string(1, static_cast<char>(name[3] - 'A' + 'a'));
      const int given = web::key_code(key, name);
      EXPECT_TRUE(gives(c, given)) << name << " gives " << given;
    }
  }
}

}  // namespace
