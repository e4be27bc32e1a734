#include "frontends/desktop/notice.h"

#include <string>
#include <vector>

#include "render/canvas.h"

namespace desktop {

namespace {
constexpr int kPointsPx = 11;  // the text size at scale 1
constexpr int kPaddingPx = 4;  // around the text, at scale 1
constexpr uint32_t kWhite = 0xFFFFFFFFu, kPanel = 0xFF200000u;

// The message in lines that fit `width` pixels, broken at blanks; a word
// wider than a line has it to itself and is cut at its edge.
std::vector<std::string> wrapped(std::string_view message, render::TextRasterizer& text,
                                 const forms::Font& font, int px, int width) {
  std::vector<std::string> lines;
  std::string line;
  while (!message.empty()) {
    const size_t blank = message.find(' ');
    const std::string_view word = message.substr(0, blank);
    message = blank == std::string_view::npos ? std::string_view{} : message.substr(blank + 1);
    const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && text.line_width(longer, font, px) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
}  // namespace

void draw_notice(render::Frame& frame, render::TextRasterizer& text, int scale, std::string_view message) {
  const forms::Font font{.Name = "", .Size = 8, .Bold = false};
  const int px = kPointsPx * scale, pad = kPaddingPx * scale;
  const int line_h = text.line_height(font, px);
  const auto lines = wrapped(message, text, font, px, frame.width - 2 * pad);
  const int bottom = static_cast<int>(lines.size()) * line_h + 2 * pad;
  const render::Rect panel{0, 0, frame.width, bottom};
  render::fill(frame, panel, kPanel);
  render::fill(frame, render::Rect{0, bottom - scale, frame.width, bottom}, kWhite);
  const render::Rect clip = render::frame_rect(frame).intersect(panel);
  for (size_t i = 0; i < lines.size(); ++i)
    render::blend_mask(frame, text.render_line(lines[i], font, px), pad, pad + static_cast<int>(i) * line_h,
                       kWhite, clip);
}

}  // namespace desktop
