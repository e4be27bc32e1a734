/*
 * Dims a finished frame in place, then lays a bordered panel with the centred mark over it.
 * Dimming shifts all channels at once, and the mask drops the bit each would pass to its
 * neighbour: 0xFF8040 becomes 0x7F4020. A second call on the same frame would halve it again.
 */
#include "play/away/suspend_mark.h"

#include "lang/texts.h"
#include "render/canvas.h"

namespace away {

namespace {
constexpr int kPointsPx = 14;  // the mark's text size at scale 1
constexpr int kPaddingPx = 6;  // around the text, at scale 1
constexpr uint32_t kWhite = 0xFFFFFFFFu, kPanel = 0xFF000040u;
}  // namespace

void draw_suspend_mark(render::Frame& frame, render::TextRasterizer& text, int scale,
                       const lang::Words& words) {
  const std::string_view mark = words("away.mark").view();
  // Half brightness keeps the stage readable behind the mark.
  for (int y = 0; y < frame.height; ++y)
    for (uint32_t *p = frame.row(y), *end = p + frame.width; p != end; ++p)
      *p = 0xFF000000u | ((*p >> 1) & 0x7F7F7Fu);
  const forms::Font font{.Name = "", .Size = 9, .Bold = true};
  const int px = kPointsPx * scale;
  // Measured first, because the panel is sized from the text: 100 pixels of text in a 640-wide
  // frame start at 270, and at scale 1 the panel spans 264 to 376.
  const int w = text.line_width(mark, font, px), h = text.line_height(font, px);
  const int pad = kPaddingPx * scale;
  const int x = (frame.width - w) / 2, y = (frame.height - h) / 2;
  const render::Rect panel{x - pad, y - pad, x + w + pad, y + h + pad};
  render::fill(frame, panel, kPanel);
  render::outline(frame, panel, scale, kWhite);
  render::blend_mask(frame, text.render_line(mark, font, px), x, y, kWhite, render::frame_rect(frame));
}

}  // namespace away
