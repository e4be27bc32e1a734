#include "render/text_layout.h"

#include <cmath>

#include "forms/numeric.h"

namespace render {

int font_px(const forms::Font& font, int scale) {
  return static_cast<int>(
      std::lround(static_cast<double>(font.Size) * forms::kTwipsPerPoint / forms::kTwipsPerPixel * scale));
}

namespace {

// One UTF-8 character: its code point and its length in bytes.
struct Char {
  char32_t cp;
  size_t len;
};

Char char_at(std::string_view s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (i + len > s.size() || len == 1) return Char{b, 1};
  char32_t cp = b & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return Char{cp, len};
}

// Japanese (and other East Asian) text has no blanks and may break anywhere.
bool breaks_anywhere(char32_t cp) { return cp >= 0x2E80; }

void wrap_paragraph(std::string_view para, int max_width, TextRasterizer& text, const forms::Font& font,
                    int px, std::vector<std::string>& out) {
  size_t pos = 0;
  while (pos < para.size()) {
    size_t break_at = 0, resume_at = 0;  // last break found on this line, 0: none
    char32_t prev = 0;
    size_t i = pos;
    bool overflow = false;
    while (i < para.size()) {
      const Char c = char_at(para, i);
      if (i > pos && (breaks_anywhere(c.cp) || breaks_anywhere(prev))) break_at = resume_at = i;
      if (c.cp == ' ') {
        if (i > pos) {
          break_at = i;
          resume_at = i + 1;
        }
      } else if (text.line_width(para.substr(pos, i + c.len - pos), font, px) > max_width) {
        overflow = true;
        break;
      }
      prev = c.cp;
      i += c.len;
    }
    if (!overflow) {
      out.emplace_back(para.substr(pos));
      return;
    }
    if (break_at == 0) {                        // one word wider than the line: cut it where it overflows
      if (i == pos) i += char_at(para, i).len;  // at least one character a line
      break_at = resume_at = i;
    }
    out.emplace_back(para.substr(pos, break_at - pos));
    pos = resume_at;
  }
}

}  // namespace

std::vector<std::string> layout_lines(std::string_view caption, bool wrap, int max_width,
                                      TextRasterizer& text, const forms::Font& font, int px) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = caption.find_first_of("\r\n", start);
    const std::string_view para = caption.substr(start, nl == std::string_view::npos ? nl : nl - start);
    if (!wrap || para.empty())
      lines.emplace_back(para);
    else
      wrap_paragraph(para, max_width, text, font, px, lines);
    if (nl == std::string_view::npos) break;
    start = nl + (caption.compare(nl, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace render
