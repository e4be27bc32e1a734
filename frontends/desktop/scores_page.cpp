/*
 * Draws the best scores of one difficulty as a page of its own, with the row being named picked
 * out. It works in two passes: first it measures the texts that could appear and sizes the page,
 * then it paints from the top down with a running y. The size depends on the language, the fonts
 * and the scale, not on the scores held or the difficulty shown.
 */
#include "frontends/desktop/scores_page.h"

#include <algorithm>
#include <array>

#include "lang/texts.h"
#include "play/scores/table_text.h"
#include "render/canvas.h"

namespace desktop {

namespace {

// The standard palette the game's pictures use.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kCyan = 0xFF00FFFFu;
constexpr uint32_t kSilver = 0xFFC0C0C0u;
constexpr uint32_t kGrey = 0xFF808080u;
constexpr uint32_t kLime = 0xFF00FF00u;
// The design's Gothic face, which has both scripts; the names and numbers
// in the design's Courier, so the columns line up.
const forms::Font kGothic{.Name = "ＭＳ ゴシック", .Size = 9, .Bold = false};
const forms::Font kGothicBold{.Name = "ＭＳ ゴシック", .Size = 9, .Bold = true};
const forms::Font kCourier{.Name = "Courier", .Size = 9, .Bold = false};

using scores::kColumns;
// The order is that of the cells in scores::Row and of the alignment flags below, since all are
// indexed by it. Being unscoped, a value can index an array without a cast.
enum Column { place, name, points, stage, date, speed };
constexpr std::array<bool, kColumns> kRightAligned = {true, false, true, true, false, true};

// Bundles the page, the rasterizer and the scale for one drawing. It keeps references, so it must
// not outlive either object.
class Painter {
 public:
  Painter(render::Frame& page, render::TextRasterizer& text, int scale)
      : page_(page), text_(text), scale_(scale), px_(10 * scale) {}

  int px() const { return px_; }
  int line() { return text_.line_height(kGothic, px_) + scale_; }
  const forms::Font& face(Column c) const {
    return c == name || c == points || c == stage || c == date ? kCourier : kGothic;
  }
  int width(std::string_view s, const forms::Font& f, int px) { return text_.line_width(s, f, px); }
  void write(std::string_view s, const forms::Font& f, int px, int x, int y, uint32_t ink) {
    if (s.empty()) return;
    render::blend_mask(page_, text_.render_line(s, f, px), x, y, ink, render::frame_rect(page_));
  }

 private:
  render::Frame& page_;
  render::TextRasterizer& text_;
  int scale_;
  int px_;
};

}  // namespace

void draw_scores_page(render::Frame& page, render::TextRasterizer& text, int scale,
                      const scores::Table& table, scores::Difficulty shown,
                      const std::optional<Naming>& naming, const lang::Words& words) {
  Painter p(page, text, scale);
  const int px = p.px(), gap = px / 2, pad = px;
  // Columns as wide as their widest likely text, whatever the table holds:
  // the window keeps its size.
  const scores::Row widest{"10", std::string(scores::kNameMax, 'W'), "99999999", "999", "0000-00-00", "100%"};
  // The heads are measured with the sample row because a translated head can be wider than the
  // data under it.
  const scores::Row head = scores::column_heads(words);
  std::array<int, kColumns> widths{};
  for (size_t c = 0; c < kColumns; ++c)
    widths[c] =
        std::max(p.width(widest[c], p.face(static_cast<Column>(c)), px), p.width(head[c], kGothic, px));
  // Gaps lie between columns only, hence one fewer than the columns.
  int table_width = gap * static_cast<int>(kColumns - 1);
  for (int w : widths) table_width += w;
  const int title_px = px * 3 / 2, line = p.line();
  const std::string_view title = words("scores.Caption").view();
  // Only one hint is drawn, but both are measured, so the page does not change size when the
  // typing of a name ends. The captions of the difficulties are measured for the same reason.
  const std::string_view hints[] = {words("scores.entered").view(), words("scores.keys").view()};
  int inner = std::max(table_width, p.width(title, kGothicBold, title_px));
  for (std::string_view h : hints) inner = std::max(inner, p.width(h, kGothic, px));
  for (scores::Difficulty d : scores::kDifficulties)
    inner = std::max(inner, p.width(scores::difficulty_caption(d, words), kGothicBold, px));
  // The title, its caption, the heads, ten rows, a blank and the hint.
  const int title_line = text.line_height(kGothicBold, title_px);
  // The first 2 are the caption and the heads, the last 2 the blank and the hint. The title is not
  // counted here; its height and half a line are added in the resize.
  const int lines = 2 + static_cast<int>(scores::kKept) + 2;
  // This has to come before any drawing, as the fill and the outline take their extent from the
  // page.
  page.resize(inner + 2 * pad, 2 * pad + title_line + line / 2 + lines * line);
  render::fill(page, render::frame_rect(page), kBlack);
  render::outline(page, render::Rect{scale, scale, page.width - scale, page.height - scale}, scale, kGrey);

  int y = pad;
  p.write(title, kGothicBold, title_px, pad, y, kYellow);
  y += title_line + line / 2;
  p.write(scores::difficulty_caption(shown, words), kGothicBold, px, pad, y, kCyan);
  y += line;
  // Each call moves the shared y down a line, so rows must be drawn in order. A right-aligned text
  // 20 wide in a column 50 wide starts 30 past the column's left edge.
  const auto row = [&](const scores::Row& cells, bool heading, uint32_t ink) {
    int x = pad;
    for (size_t c = 0; c < kColumns; ++c) {
      const forms::Font& f = heading ? kGothic : p.face(static_cast<Column>(c));
      const int w = p.width(cells[c], f, px);
      p.write(cells[c], f, px, kRightAligned[c] ? x + widths[c] - w : x, y, ink);
      x += widths[c] + gap;
    }
    y += line;
  };
  row(head, true, kSilver);
  const auto& list = table.of(shown);
  for (size_t i = 0; i < scores::kKept; ++i) {
    // Places beyond the end of the list get a null score and are still drawn, in grey, so the row
    // count stays fixed.
    const scores::Score* s = i < list.size() ? &list[i] : nullptr;
    scores::Row cells = scores::row_of(i, s);
    // The place counts from 0, like i. While another difficulty is shown, no row is marked.
    const bool named = naming && naming->difficulty == shown && naming->place == i;
    // The underscore stands for the cursor, as in "AB_". It goes once the name is full, which
    // keeps the cell within the kNameMax letters the column was measured for.
    if (named) cells[name] = naming->typed.size() < scores::kNameMax ? naming->typed + "_" : naming->typed;
    row(cells, false, named ? kYellow : s ? kWhite : kGrey);
  }
  y += line;
  // The hint follows the naming state alone, so it stays on the typing text even when the shown
  // difficulty is not the one being named.
  p.write(naming ? hints[0] : hints[1], kGothic, px, pad, y, naming ? kLime : kSilver);
}

}  // namespace desktop
