// The help document F1 opens: what the game is and the controls of each
// screen, in Japanese and English. Read by the help window when it opens.
#pragma once

#include <span>
#include <string_view>

namespace live {

enum class HelpStyle { title, heading, body, gap };

struct HelpLine {
  HelpStyle style;
  std::string_view text;  // UTF-8
};

std::span<const HelpLine> help_document();

}  // namespace live
