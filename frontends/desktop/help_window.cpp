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

Extent measure(render::TextRasterizer& text, int px) {
  Extent e;
  for (const HelpLine& line : help_document()) {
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

HelpWindow::HelpWindow(render::TextRasterizer& text, int scale, const forms::Picture* icon)
    : text_(text), scale_(scale), icon_(icon) {}

void HelpWindow::open_or_raise(const Window* owner) {
  if (window_) {
    window_->raise();
    return;
  }
  compose();
  window_ = std::make_unique<Window>(std::string(lang::text("help.Caption")), page_.width, page_.height,
                                     icon_, false, owner);
  owner_id_ = owner ? owner->id() : 0;
}

void HelpWindow::follow_owner(const Window* owner) {
  if (!window_ || !owner || owner->id() == owner_id_) return;
  window_->set_owner(*owner);
  owner_id_ = owner->id();
}

void HelpWindow::compose() {
  SDL_Rect usable{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  // Nine points at the game's scale, smaller if the page would not fit.
  const auto pad_for = [](int px) { return std::max(8, px); };
  int px = 12 * scale_;
  Extent e = measure(text_, px);
  while (px > 10 && (e.width + 2 * pad_for(px) > usable.w * 9 / 10 ||
                     e.height + 2 * pad_for(px) > usable.h * 85 / 100)) {
    --px;
    e = measure(text_, px);
  }
  const int pad = pad_for(px);
  page_.resize(e.width + 2 * pad, e.height + 2 * pad);
  std::fill(page_.pixels.begin(), page_.pixels.end(), kPaper);
  int top = pad;
  for (const HelpLine& line : help_document()) {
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

bool HelpWindow::handle(const SDL_Event& e) {
  if (!window_) return false;
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!owns(e.key.windowID)) return false;
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) window_.reset();
      return true;
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return owns(e.key.windowID);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return owns(e.button.windowID);
    case SDL_MOUSEMOTION:
      return owns(e.motion.windowID);
    case SDL_MOUSEWHEEL:
      return owns(e.wheel.windowID);
    case SDL_WINDOWEVENT:
      if (!owns(e.window.windowID)) return false;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        window_.reset();
        return true;
      }
      if (changes_size(e.window)) window_->hold_size();
      if (asks_for_repaint(e.window)) window_->needs_repaint = true;
      return true;
    default:
      return false;
  }
}

void HelpWindow::paint() {
  if (window_ && window_->needs_repaint) window_->present(page_);
}

}  // namespace desktop
