// Each kind of control drawn into the frame at scale S.
#pragma once

#include "forms/controls.h"
#include "render/canvas.h"

namespace render {

class PictureCache;

// Where an image's picture (and its border) goes: the control's rectangle
// stretched, or the picture's own size at its top-left corner.
Rect image_rect(const forms::Image& image, int scale);

void draw_image(Frame& f, const forms::Image& image, int scale, PictureCache* pictures = nullptr);
void draw_label(Frame& f, const forms::Label& label, int scale, TextRasterizer& text);
void draw_shape(Frame& f, const forms::Shape& shape, int scale);
void draw_button(Frame& f, const forms::Button& button, bool focused, int scale, TextRasterizer& text);
void draw_text_box(Frame& f, const forms::TextBox& box, int scale, TextRasterizer& text);

}  // namespace render
