// The screens keep their designed sizes in every language: each caption the
// designs give a label or a button must fit inside it, drawn with the faces
// the game draws with, or a player reads it cut off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/screens/result/form3_design.h"
#include "game/screens/stage/form2_design.h"
#include "game/screens/story/form1_design.h"
#include "game/screens/title/form4_design.h"
#include "lang/texts.h"
#include "render/canvas.h"
#include "render/text_layout.h"
#include "text/ttf_text.h"

namespace {

constexpr int kScale = 2;  // a scale players use; the text is laid out at it

struct Overflow {
  std::string control;
  std::string why;
};

// Whether the caption's lines fit inside `inner` (pixels at kScale), across
// and, with `rows`, down too.
std::string overflow(render::TextRasterizer& text, const std::string& caption, bool wrap,
                     const forms::Font& font, const render::Rect& inner, bool rows = true) {
  const int px = render::font_px(font, kScale);
  const auto lines = render::layout_lines(caption, wrap, inner.width(), text, font, px);
  for (const std::string& line : lines)
    if (const int w = text.line_width(line, font, px); w > inner.width())
      return "\"" + line + "\" is " + std::to_string(w) + " px wide in " + std::to_string(inner.width());
  const int height = static_cast<int>(lines.size()) * text.line_height(font, px);
  if (rows && height > inner.height())
    return std::to_string(lines.size()) + " lines are " + std::to_string(height) + " px high in " +
           std::to_string(inner.height());
  return "";
}

template <typename Controls>
std::vector<Overflow> overflows(render::TextRasterizer& text, const lang::Words& words) {
  Controls controls{words};
  std::vector<forms::ControlRef> refs;
  controls.visit(forms::ControlLister<std::vector<forms::ControlRef>>{refs});
  std::vector<Overflow> out;
  for (const forms::ControlRef& ref : refs) {
    std::string why;
    if (auto* const* label = std::get_if<forms::Label*>(&ref.ptr)) {
      const forms::Label& l = **label;
      // A label that grows to fit its text has no size to keep.
      if (l.Caption.empty() || l.AutoSize) continue;
      const int border = l.BorderStyle == forms::Border::single ? kScale : 0;
      why = overflow(text, l.Caption, l.WordWrap, l.Font,
                     render::twips_rect(l.Left, l.Top, l.Width, l.Height, kScale).inset(border));
    } else if (auto* const* button = std::get_if<forms::Button*>(&ref.ptr)) {
      const forms::Button& b = **button;
      // Inside its bevels and the focused button's frame; its one line is
      // centred on the face, whose height the design leaves tight.
      why = overflow(text, b.Caption, false, b.Font,
                     render::twips_rect(b.Left, b.Top, b.Width, b.Height, kScale).inset(3 * kScale), false);
    }
    if (!why.empty()) out.push_back({ref.id.text(), why});
  }
  return out;
}

TEST(Captions, EveryDesignCaptionFitsItsControlInEveryLanguage) {
  std::string error;
  const std::unique_ptr<render::TextRasterizer> text = text::open_ttf_text(error);
  ASSERT_TRUE(text) << error;
  for (const lang::Words* words : lang::kLanguages) {
    std::vector<Overflow> all;
    for (auto* list : {&overflows<Form4Controls>, &overflows<Form1Controls>, &overflows<Form2Controls>,
                       &overflows<Form3Controls>})
      for (Overflow& o : list(*text, *words)) all.push_back(std::move(o));
    for (const Overflow& o : all) ADD_FAILURE() << words->code() << ": " << o.control << ": " << o.why;
  }
}

}  // namespace
