// Buttons and text boxes: windows of their own in the classic raised and
// sunken 3D look, always in front of the surface.
#include "render/colours.h"
#include "render/controls_draw.h"
#include "render/text_draw.h"
#include "render/text_layout.h"

namespace render {

namespace {

// Lines centred vertically in `box`.
void draw_centred(Frame& f, TextRasterizer& text, const TextBlock& block, Rect box, forms::Align align) {
  const int height = text.line_height(*block.font, block.px) * static_cast<int>(block.lines->size());
  // Text taller than the box gets a negative offset and is cut at both ends: a 15-pixel line in a
  // 13-pixel box starts at (13 - 15) / 2 = -1, one row above it.
  draw_lines(f, text, block, box, box.y0 + (box.height() - height) / 2, align, box);
}

}  // namespace

void draw_button(Frame& f, const forms::Button& button, bool focused, int scale, TextRasterizer& text) {
  if (!button.Visible) return;
  Rect r = twips_rect(button.Left, button.Top, button.Width, button.Height, scale);
  fill(f, r, colour_pixel(sys::button_face));
  // The focused button wears a black frame outside its bevel.
  if (focused) {
    outline(f, r, scale, colour_pixel(sys::window_frame));
    // The bevel, face and caption all follow from the smaller rectangle, so focus moves them in by
    // one design pixel.
    r = r.inset(scale);
  }
  bevel(f, r, scale, colour_pixel(sys::button_highlight), colour_pixel(0));
  bevel(f, r.inset(scale), scale, colour_pixel(sys::button_face), colour_pixel(sys::button_shadow));
  // Two bevel rings, each `scale` wide, lie outside the face: at scale 2 it starts 4 pixels in, or
  // 6 with the focus frame.
  const Rect face = r.inset(2 * scale);
  if (focused) dotted_outline(f, face.inset(scale), scale, colour_pixel(0));
  const int px = font_px(button.Font, scale);
  const auto lines = layout_lines(button.Caption, false, face.width(), text, button.Font, px);
  const int32_t ink = button.Enabled ? sys::button_text : sys::gray_text;
  // TextBlock holds pointers, so `lines` must stay alive until the drawing is done.
  draw_centred(f, text, TextBlock{&lines, &button.Font, px, colour_pixel(ink)}, face, forms::Align::center);
}

void draw_text_box(Frame& f, const forms::TextBox& box, int scale, TextRasterizer& text) {
  if (!box.Visible) return;
  const Rect r = twips_rect(box.Left, box.Top, box.Width, box.Height, scale);
  fill(f, r, colour_pixel(sys::window));
  // The dark colour comes first and the light one second, the reverse of draw_button, which turns
  // raised into sunken.
  bevel(f, r, scale, colour_pixel(sys::button_shadow), colour_pixel(sys::button_highlight));
  bevel(f, r.inset(scale), scale, colour_pixel(0), colour_pixel(sys::button_face));
  const Rect field = r.inset(2 * scale);
  // A margin at left and right only: a box 153 pixels wide at scale 1 has a 149-pixel field and
  // 147 pixels for text.
  const Rect inner{field.x0 + scale, field.y0, field.x1 - scale, field.y1};
  const int px = font_px(box.Font, scale);
  const auto lines = layout_lines(box.Text, false, inner.width(), text, box.Font, px);
  draw_centred(f, text, TextBlock{&lines, &box.Font, px, colour_pixel(sys::window_text)}, inner,
               forms::Align::left);
}

}  // namespace render
