// The help document F1 opens: what the game is and the controls of each
// screen, in Japanese and English. Read by the desktop's help window when it
// opens and by the page's help dialog when it starts.
#pragma once

#include <span>
#include <string_view>

namespace help {

enum class HelpStyle { title, heading, body, gap };

struct HelpLine {
  HelpStyle style;
  std::string_view text;  // UTF-8
};

std::span<const HelpLine> help_document();

}  // namespace help
