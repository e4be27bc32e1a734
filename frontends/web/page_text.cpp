#include "frontends/web/page_text.h"

#include <emscripten.h>

#include <cmath>
#include <string>
#include <tuple>

#include "text/faces.h"
#include "text/memo.h"

// The browser's side: one scratch 2D canvas (page.js makes it), white text
// on transparent black, read back as its alpha channel. Without colour the browser
// antialiases in grey, so alpha is the coverage.
// clang-format off
EM_JS(void, zp_text_metrics, (const char* css, int* ascent, int* descent), {
  const ctx = Module.zpTextContext;
  ctx.font = UTF8ToString(css);
  // Browsers without the font's own box (before 2023) get the em box's
  // usual split.
  const m = ctx.measureText("");
  const px = parseFloat(ctx.font.replace(/^bold /, ""));
  HEAP32[ascent >> 2] = Math.ceil(m.fontBoundingBoxAscent ?? 0.88 * px);
  HEAP32[descent >> 2] = Math.ceil(m.fontBoundingBoxDescent ?? 0.12 * px);
});
EM_JS(double, zp_text_width, (const char* css, const char* utf8), {
  const ctx = Module.zpTextContext;
  ctx.font = UTF8ToString(css);
  return ctx.measureText(UTF8ToString(utf8)).width;
});
EM_JS(void, zp_text_draw, (const char* css, const char* utf8, int width, int height, int ascent,
                           unsigned char* out), {
  const ctx = Module.zpTextContext;
  const canvas = ctx.canvas;
  if (canvas.width < width) canvas.width = width;
  if (canvas.height < height) canvas.height = height;
  ctx.clearRect(0, 0, width, height);
  ctx.font = UTF8ToString(css);
  ctx.fillStyle = "#fff";
  ctx.textBaseline = "alphabetic";
  ctx.fillText(UTF8ToString(utf8), 0, ascent);
  const rgba = ctx.getImageData(0, 0, width, height).data;
  for (let i = 0, n = width * height; i < n; ++i) HEAPU8[out + i] = rgba[4 * i + 3];
});
// clang-format on

namespace web {

namespace {

class PageText final : public render::TextRasterizer {
 public:
  const render::TextMask& render_line(std::string_view utf8, const forms::Font& font, int px) override {
    return masks_.get(key(utf8, font, px), [&] {
      render::TextMask mask;
      const std::string s(utf8), css = css_font(font, px);
      const Metrics m = metrics(font, px);
      mask.width = width(s, css);
      mask.height = m.ascent + m.descent;
      if (s.empty() || mask.width == 0 || mask.height == 0) return render::TextMask{};
      mask.alpha.resize(static_cast<size_t>(mask.width) * mask.height);
      zp_text_draw(css.c_str(), s.c_str(), mask.width, mask.height, m.ascent, mask.alpha.data());
      return mask;
    });
  }

  int line_width(std::string_view utf8, const forms::Font& font, int px) override {
    return widths_.get(key(utf8, font, px), [&] { return width(std::string(utf8), css_font(font, px)); });
  }

  int line_height(const forms::Font& font, int px) override {
    const Metrics m = metrics(font, px);
    return m.ascent + m.descent;
  }

 private:
  using TextKey = std::tuple<std::string, std::string, bool, int>;
  struct Metrics {
    int ascent = 0, descent = 0;
  };

  static TextKey key(std::string_view utf8, const forms::Font& font, int px) {
    return {std::string(utf8), font.Name, font.Bold, px};
  }

  // The IPA faces have no bold file: the browser emboldens the regular one,
  // as SDL_ttf does on the desktop. The page names each web font after the
  // face it was cut from.
  static std::string css_font(const forms::Font& font, int px) {
    return std::string(font.Bold ? "bold " : "") + std::to_string(std::max(px, 1)) + "px \"zappolo " +
           std::string(text::face_for(font.Name).family) + "\"";
  }

  static int width(const std::string& s, const std::string& css) {
    return s.empty() ? 0 : static_cast<int>(std::ceil(zp_text_width(css.c_str(), s.c_str())));
  }

  const Metrics& metrics(const forms::Font& font, int px) {
    return metrics_.get(key("", font, px), [&] {
      Metrics m;
      zp_text_metrics(css_font(font, px).c_str(), &m.ascent, &m.descent);
      return m;
    });
  }

  text::Memo<TextKey, render::TextMask> masks_;
  text::Memo<TextKey, int> widths_;
  text::Memo<TextKey, Metrics> metrics_;
};

}  // namespace

std::unique_ptr<render::TextRasterizer> open_page_text() { return std::make_unique<PageText>(); }

}  // namespace web
