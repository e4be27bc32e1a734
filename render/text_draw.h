// Lines of text placed in a box and blended into the frame.
#pragma once

#include <string>
#include <vector>

#include "forms/controls.h"
#include "render/canvas.h"

namespace render {

struct TextBlock {
  const std::vector<std::string>* lines;
  const forms::Font* font;
  int px;  // pixels per em
  uint32_t colour;
};

// Draws the lines from `top` down, each aligned within [box.x0, box.x1),
// clipped to `clip`.
void draw_lines(Frame& f, TextRasterizer& text, const TextBlock& block, Rect box, int top, forms::Align align,
                Rect clip);

}  // namespace render
