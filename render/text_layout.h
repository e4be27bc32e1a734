// Breaking a caption into lines the way classic labels do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/text.h"

namespace render {

// Pixel size of a design font at scale S: 1 pt = 20 twips, 15 twips a pixel.
int font_px(const forms::Font& font, int scale);

// The caption's lines. Carriage return plus line feed always breaks. With
// `wrap`, a line longer than `max_width` pixels breaks at its last blank
// (the blank is dropped), or between Japanese characters, or, for a word
// too long for the line, between any two characters.
std::vector<std::string> layout_lines(std::string_view caption, bool wrap, int max_width,
                                      TextRasterizer& text, const forms::Font& font, int px);

}  // namespace render
