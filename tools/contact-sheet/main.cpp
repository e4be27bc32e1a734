// zappolo-contact-sheet OUT.png: every catalogued picture at 4x with its name
// under it, icons over a checkerboard so that their transparency shows, for
// reviewing the art in one look.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/assets/catalogue.h"
#include "render/canvas.h"
#include "render/pictures.h"
#include "render/png.h"
#include "text/ttf_text.h"

namespace {

constexpr int kZoom = 4;
constexpr int kGap = 24;           // around and between cells
constexpr int kNamePx = 16;        // name text size
constexpr int kNameHeight = 24;    // space under a picture for its name
constexpr int kSheetWidth = 1600;  // a row wraps before this width
constexpr int kCheck = 8;          // checkerboard square

struct Cell {
  const forms::Picture* pic;
  render::Rect at;  // the picture's place on the sheet
};

// Shelves left to right, top to bottom: icons first, then doors, then backdrops.
std::vector<Cell> lay_out(int& sheet_w, int& sheet_h) {
  std::vector<const forms::Picture*> pics;
  for (const forms::Picture& p : assets::all()) pics.push_back(&p);
  std::stable_sort(pics.begin(), pics.end(), [](auto* a, auto* b) { return a->kind < b->kind; });
  std::vector<Cell> cells;
  int x = kGap, y = kGap, shelf = 0;
  sheet_w = 0;
  for (const forms::Picture* p : pics) {
    const int w = p->width * kZoom, h = p->height * kZoom;
    const bool new_kind = !cells.empty() && cells.back().pic->kind != p->kind;
    if (x > kGap && (x + w + kGap > kSheetWidth || new_kind)) {
      x = kGap;
      y += shelf + kNameHeight + kGap;
      shelf = 0;
    }
    cells.push_back(Cell{p, render::Rect{x, y, x + w, y + h}});
    x += w + kGap;
    shelf = std::max(shelf, h);
    sheet_w = std::max(sheet_w, x);
  }
  sheet_h = y + shelf + kNameHeight + kGap;
  return cells;
}

void checkerboard(render::Frame& f, render::Rect r) {
  for (int y = r.y0; y < r.y1; y += kCheck)
    for (int x = r.x0; x < r.x1; x += kCheck) {
      const bool light = ((x - r.x0) / kCheck + (y - r.y0) / kCheck) % 2 == 0;
      render::fill(f, render::Rect{x, y, x + kCheck, y + kCheck}.intersect(r),
                   light ? 0xFFC8C8C8u : 0xFF969696u);
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zappolo-contact-sheet OUT.png\n");
    return 2;
  }
  std::string error;
  const auto text = text::open_ttf_text(error);
  if (!text) {
    std::fprintf(stderr, "zappolo-contact-sheet: %s\n", error.c_str());
    return 1;
  }
  int w = 0, h = 0;
  const std::vector<Cell> cells = lay_out(w, h);
  render::Frame sheet;
  sheet.resize(w, h);
  render::fill(sheet, render::frame_rect(sheet), 0xFF505458u);
  const forms::Font name_font{};
  for (const Cell& c : cells) {
    if (c.pic->kind == forms::PictureKind::icon) checkerboard(sheet, c.at);
    render::draw_picture(sheet, *c.pic, c.at, render::frame_rect(sheet));
    const render::TextMask& name = text->render_line(c.pic->name, name_font, kNamePx);
    render::blend_mask(sheet, name, c.at.x0, c.at.y1 + 4, 0xFFF0F0F0u, render::frame_rect(sheet));
  }
  if (!render::write_png(sheet, argv[1])) {
    std::fprintf(stderr, "zappolo-contact-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%zu pictures -> %s\n", cells.size(), argv[1]);
  return 0;
}
