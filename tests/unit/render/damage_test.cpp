// Redrawing only the damaged regions must leave exactly the frame a whole
// render gives, step after step through a real game, while redrawing little;
// in pixels of its own or in rows it borrows.
#include "render/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/renderer.h"
#include "support/harness.h"
#include "text/ttf_text.h"

namespace {

struct Painter {
  render::TextRasterizer& text;
  int scale;
  render::Frame frame;
  render::DamageTracker damage;
  long long redrawn = 0;  // pixels redrawn in all

  // As every front end paints.
  void paint(forms::Screen& screen) {
    for (const render::Rect& r : damage.repaint(screen, scale, text, frame)) redrawn += r.area();
  }
};

// Rows wider than the frame, as a window surface has in full screen: the
// desktop front end draws straight into them, and must not touch the rest.
struct Surface {
  static constexpr uint32_t kUntouched = 0x12345678u;
  static constexpr int kSpare = 7;  // pixels past the frame in a row
  std::vector<uint32_t> memory;

  // Lends these rows to the painter for the screen's frame, the first time
  // and whenever the screen's size changes, as the front end does.
  void lend(Painter& p, const forms::Screen& screen) {
    const render::Rect r = render::client_rect(screen, p.scale);
    if (p.frame.borrowed() && p.frame.width == r.width() && p.frame.height == r.height()) return;
    memory.assign(static_cast<size_t>(r.width() + kSpare) * r.height(), kUntouched);
    p.frame.borrow(memory.data(), r.width(), r.height(), r.width() + kSpare);
    p.damage.forget();
  }
  // The frame's pixels, and whether every pixel past it is as it was.
  std::vector<uint32_t> frame_part(const render::Frame& f, bool& spare_untouched) const {
    std::vector<uint32_t> out;
    spare_untouched = true;
    for (int y = 0; y < f.height; ++y) {
      const uint32_t* row = memory.data() + static_cast<size_t>(y) * (f.width + kSpare);
      out.insert(out.end(), row, row + f.width);
      spare_untouched = spare_untouched && std::all_of(row + f.width, row + f.width + kSpare,
                                                       [](uint32_t p) { return p == kUntouched; });
    }
    return out;
  }
};

}  // namespace

TEST(Damage, IncrementalFramesMatchWholeRendersThroughAGame) {
  std::string error;
  auto text = text::open_ttf_text(error);
  ASSERT_TRUE(text) << error;
  Harness h(0, 5);
  Painter painter{*text, 2};
  Painter in_place{*text, 2};
  Surface surface;
  long long stage_steps = 0, stage_redrawn = 0;
  // Title, story with Skip, blinds, a stage with lunges and walking, the fade
  // and the result screen: every kind of change the game makes.
  using namespace forms::key;
  const int keys[] = {z, right, 0, z, 0, x, 0, 0, x, right, a, a, left, z};
  for (int step = 0; step < 900 && !h.game.rt.ended(); ++step) {
    if (step == 2) h.game.rt.key_down(forms::key::space);
    if (step == 30) h.game.rt.click(h.game.form1, {"Command1"});
    forms::Screen* screen = h.game.rt.on_view();
    if (screen == &h.game.form2 && step % 7 == 0) h.game.rt.key_down(keys[(step / 7) % std::size(keys)]);
    h.wait(17);
    screen = h.game.rt.on_view();
    if (!screen) break;
    const long long before = painter.redrawn;
    painter.paint(*screen);
    surface.lend(in_place, *screen);
    in_place.paint(*screen);
    if (screen == &h.game.form2) {
      ++stage_steps;
      stage_redrawn += painter.redrawn - before;
    }
    render::Frame whole;
    render::render_screen(*screen, painter.scale, *text, whole);
    ASSERT_EQ(painter.frame.pixels, whole.pixels) << "step " << step << " on " << screen->name();
    bool spare_untouched = false;
    ASSERT_EQ(surface.frame_part(in_place.frame, spare_untouched), whole.pixels)
        << "drawn in place, step " << step << " on " << screen->name();
    ASSERT_TRUE(spare_untouched) << "drawn in place, step " << step << " on " << screen->name();
  }
  ASSERT_GT(stage_steps, 100);
  // A stage step redraws a small part of the window on average.
  const long long stage_area = static_cast<long long>(painter.frame.width) * painter.frame.height;
  EXPECT_LT(stage_redrawn / stage_steps, stage_area / 3);
}
