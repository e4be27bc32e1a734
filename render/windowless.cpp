// Images, labels and shapes: drawn straight onto the screen's surface.
#include "render/colours.h"
#include "render/controls_draw.h"
#include "render/pictures.h"
#include "render/text_draw.h"
#include "render/text_layout.h"

namespace render {

Rect image_rect(const forms::Image& image, int scale) {
  const Rect r = twips_rect(image.Left, image.Top, image.Width, image.Height, scale);
  // Without Stretch the control takes the picture's own size.
  if (!image.Picture || image.Stretch) return r;
  // Width and Height play no part here: a 32 by 32 picture at scale 2 covers 64 by 64 pixels from
  // the control's top left corner.
  return Rect{r.x0, r.y0, r.x0 + image.Picture->width * scale, r.y0 + image.Picture->height * scale};
}

void draw_image(Frame& f, const forms::Image& image, int scale, PictureCache* pictures) {
  if (!image.Visible) return;
  const Rect r = image_rect(image, scale);
  if (image.Picture) draw_picture(f, *image.Picture, r, frame_rect(f), pictures);
  // Drawn after the picture, which would otherwise cover it; an image without a picture still gets
  // its border.
  if (image.BorderStyle == forms::Border::single) outline(f, r, scale, colour_pixel(0));
}

void draw_label(Frame& f, const forms::Label& label, int scale, TextRasterizer& text) {
  if (!label.Visible) return;
  const Rect r = twips_rect(label.Left, label.Top, label.Width, label.Height, scale);
  if (!label.Transparent) fill(f, r, colour_pixel(label.BackColor));
  // Zero without a border, so the inset below then leaves the rectangle as it is.
  const int border = label.BorderStyle == forms::Border::single ? scale : 0;
  if (border) outline(f, r, border, colour_pixel(0));
  // Only the text is skipped: the background and border of an empty label are already drawn.
  if (label.Caption.empty()) return;
  const Rect inner = r.inset(border);
  const int px = font_px(label.Font, scale);
  // Wrapping measures against the space inside the border: a bordered label 289 pixels wide at
  // scale 1 wraps at 287.
  const auto lines = layout_lines(label.Caption, label.WordWrap, inner.width(), text, label.Font, px);
  Rect clip = inner;
  // A label that grows to fit its text never cuts it off at the bottom.
  if (label.AutoSize && label.WordWrap) clip.y1 = f.height;
  const TextBlock block{&lines, &label.Font, px, colour_pixel(label.ForeColor)};
  draw_lines(f, text, block, inner, inner.y0, label.Alignment, clip);
}

void draw_shape(Frame& f, const forms::Shape& shape, int scale) {
  // An unfilled shape draws nothing at all, not even an outline.
  if (!shape.Visible || !shape.Filled) return;
  const Rect r = twips_rect(shape.Left, shape.Top, shape.Width, shape.Height, scale);
  fill_rop(f, r, colour_pixel(shape.FillColor), shape.DrawMode);
}

}  // namespace render
