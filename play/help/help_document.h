// The help document F1 opens: what the game is and the controls of each
// screen, in the run's language (the design's Japanese table gives it in
// Japanese and English), with the stage keys in force. Made by the desktop's
// help window when it opens and by the page's help dialog when it starts and
// whenever the player binds a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lang/texts.h"
#include "play/key_bindings.h"

namespace help {

enum class HelpStyle { title, heading, body, gap };

struct HelpLine {
  HelpStyle style;
  std::string text;      // UTF-8
  std::string_view key;  // the texts' key it was made from; empty for a gap
};

std::vector<HelpLine> help_document(const lang::Words& words, const play::KeyBindings& keys);

}  // namespace help
