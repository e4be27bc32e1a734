// The best-scores window's page: one difficulty's table, ten rows, drawn in
// the game's own palette and faces at its scale, the game being named
// picked out with the name as typed so far.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "lang/texts.h"
#include "play/scores/table.h"
#include "render/frame.h"
#include "render/text.h"

namespace desktop {

// The row whose name is being typed.
struct Naming {
  scores::Difficulty difficulty;
  size_t place;       // from 0
  std::string typed;  // the name so far
};

// Sizes `page` to fit and draws it all; the size depends on the scale
// only, so the window keeps it whatever the table holds.
void draw_scores_page(render::Frame& page, render::TextRasterizer& text, int scale,
                      const scores::Table& table, scores::Difficulty shown,
                      const std::optional<Naming>& naming, const lang::Words& words);

}  // namespace desktop
