// The renderer's view of text: a font library behind a small interface, so
// the renderer itself stays free of one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "forms/controls.h"

namespace render {

// Coverage of one rasterised line of text: 0 (none) .. 255 (full).
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // One line of UTF-8 text in the design font at `px_size` pixels per em,
  // line_height tall at most; the reference holds until the next call.
  virtual const TextMask& render_line(std::string_view utf8, const forms::Font& font, int px_size) = 0;
  // Width in pixels the line would take.
  virtual int line_width(std::string_view utf8, const forms::Font& font, int px_size) = 0;
  // Distance in pixels from one line's top to the next.
  virtual int line_height(const forms::Font& font, int px_size) = 0;
  // Lets go of whatever is kept for the text drawn so far (faces, lines);
  // later calls build it again. Called when the screens on view change.
  virtual void forget_all() {}
};

}  // namespace render
