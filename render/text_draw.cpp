/*
 * Stacks lines at the font's fixed step and rasterises just those that may touch the clip,
 * blending each mask before the next render_line call can replace it.
 */
#include "render/text_draw.h"

namespace render {

void draw_lines(Frame& f, TextRasterizer& text, const TextBlock& block, Rect box, int top, forms::Align align,
                Rect clip) {
  const int step = text.line_height(*block.font, block.px);
  int y = top;
  for (const std::string& line : *block.lines) {
    if (y >= clip.y1) break;
    // Empty or clipped-off lines still advance y below.
    if (!line.empty() && y + step > clip.y0) {
      const TextMask& mask = text.render_line(line, *block.font, block.px);
      int x = box.x0;
      if (align == forms::Align::center) x += (box.width() - mask.width) / 2;
      if (align == forms::Align::right) x = box.x1 - mask.width;
      blend_mask(f, mask, x, y, block.colour, clip);
    }
    y += step;
  }
}

}  // namespace render
