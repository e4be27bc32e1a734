/*
 * Draws the help document as one picture and shows it in a side window. Opening the window has
 * compose() choose a text size with measure() and fill page_, which paint() then hands to the
 * window. The page is composed only on opening, so raising an open window keeps the old one.
 */
#include "frontends/desktop/help_window.h"

#include <algorithm>

#include "lang/texts.h"
#include "play/help/help_document.h"
#include "render/canvas.h"

namespace desktop {

using help::help_document;
using help::HelpLine;
using help::HelpStyle;

namespace {

inline constexpr uint32_t kPaper = 0xFFFFFBEBu;
inline constexpr uint32_t kInk = 0xFF202020u;
inline constexpr uint32_t kHeadingInk = 0xFF000080u;
inline constexpr uint32_t kTitleInk = 0xFF006000u;
// IPAGothic through the design's Gothic face: it has both scripts.
inline const forms::Font kBodyFont{.Name = "ＭＳ ゴシック", .Size = 9, .Bold = false};
inline const forms::Font kBoldFont{.Name = "ＭＳ ゴシック", .Size = 9, .Bold = true};

struct Style {
  const forms::Font* font;
  int px;
  uint32_t ink;
};

// Measuring and drawing both take font and size from here, so they agree. A title is half as large
// again: 18 pixels at px 12.
Style style_of(HelpStyle s, int px) {
  switch (s) {
    case HelpStyle::title:
      return {&kBoldFont, px * 3 / 2, kTitleInk};
    case HelpStyle::heading:
      return {&kBoldFont, px, kHeadingInk};
    default:
      return {&kBodyFont, px, kInk};
  }
}

struct Extent {
  int width = 0;
  int height = 0;
};

// The width is that of the widest line, the height the sum of all lines and gaps. The drawing loop
// in compose() must step down the page in the same way, or the text would not fit the page sized
// from this.
Extent measure(render::TextRasterizer& text, const std::vector<HelpLine>& document, int px) {
  Extent e;
  for (const HelpLine& line : document) {
    if (line.style == HelpStyle::gap) {
      e.height += px / 2;
      continue;
    }
    const Style st = style_of(line.style, px);
    e.width = std::max(e.width, text.line_width(line.text, *st.font, st.px));
    e.height += text.line_height(*st.font, st.px);
  }
  return e;
}

}  // namespace

HelpWindow::HelpWindow(render::TextRasterizer& text, int scale, const forms::Picture* icon,
                       const lang::Words& words, const play::KeyBindings& keys)
    : text_(text), scale_(scale), icon_(icon), words_(words), keys_(keys) {}

void HelpWindow::open_or_raise(const Window* owner, bool beside) {
  if (window_.raise()) return;
  // 0 sets no limit beyond the display's own.
  compose(beside && owner ? owner->room_beside() : 0);
  window_.open(std::string(words_("help.Caption")), page_, icon_, owner);
  if (beside && owner) window_.window()->place_beside(*owner);
}

void HelpWindow::follow_owner(const Window* owner) { window_.follow_owner(owner); }

void HelpWindow::compose(int max_width) {
  // The 1024 by 768 here counts only when both SDL calls fail.
  SDL_Rect usable{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const int widest = max_width > 0 ? std::min(usable.w * 9 / 10, max_width) : usable.w * 9 / 10;
  // Nine points at the game's scale, smaller if the page would not fit.
  const auto pad_for = [](int px) { return std::max(8, px); };
  const std::vector<HelpLine> document = help_document(words_, keys_);
  int px = 12 * scale_;
  Extent e = measure(text_, document, px);
  // Shrinks a pixel at a time until the page with its margins fits, but stops at 10 even if it
  // still does not. On a usable area of 1024 by 768 the limits are 921 and 652 pixels; scale 1 can
  // try only 12, 11 and 10.
  while (px > 10 &&
         (e.width + 2 * pad_for(px) > widest || e.height + 2 * pad_for(px) > usable.h * 85 / 100)) {
    --px;
    e = measure(text_, document, px);
  }
  const int pad = pad_for(px);
  page_.resize(e.width + 2 * pad, e.height + 2 * pad);
  std::fill(page_.pixels.begin(), page_.pixels.end(), kPaper);
  int top = pad;
  for (const HelpLine& line : document) {
    if (line.style == HelpStyle::gap) {
      top += px / 2;
      continue;
    }
    const Style st = style_of(line.style, px);
    render::blend_mask(page_, text_.render_line(line.text, *st.font, st.px), pad, top, st.ink,
                       render::frame_rect(page_));
    top += text_.line_height(*st.font, st.px);
  }
}

// A key or a close needs no further work here, so it is enough to tell whether the event was this
// window's.
bool HelpWindow::handle(const SDL_Event& e) { return window_.handle(e) != SideWindow::Seen::not_mine; }

void HelpWindow::paint() { window_.paint(page_); }

}  // namespace desktop
