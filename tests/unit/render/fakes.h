// A screen put together by hand and a text rasteriser with square glyphs, so
// that renderer tests can name exact pixels.
#pragma once

#include <vector>

#include "forms/runtime.h"
#include "render/frame.h"
#include "render/text.h"

// Every character is a solid block 10 pixels wide and px tall.
class BlockText final : public render::TextRasterizer {
 public:
  const render::TextMask& render_line(std::string_view s, const forms::Font&, int px) override {
    mask_.width = width(s);
    mask_.height = px;
    mask_.alpha.assign(static_cast<size_t>(mask_.width) * px, 255);
    return mask_;
  }
  int line_width(std::string_view s, const forms::Font&, int) override { return width(s); }
  int line_height(const forms::Font&, int px) override { return px; }

 private:
  static int width(std::string_view s) {
    int chars = 0;
    for (char c : s) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 10 * chars;
  }
  render::TextMask mask_;
};

// A screen of 10 x 10 pixels (150 x 150 twips) holding whatever controls a
// test adds; `order` is the stacking, front to back.
class FakeScreen final : public forms::Screen {
 public:
  explicit FakeScreen(forms::Runtime& rt) : Screen(rt) {}
  forms::ScreenDesign d{.name = "Fake", .client_width = 150, .client_height = 150, .BackColor = 0xFFFFFF};
  std::vector<forms::ControlRef> refs;
  std::vector<forms::ControlId> order;

  template <typename C>
  void add(std::string_view name, C& control, bool windowless = true) {
    refs.push_back(forms::ControlRef{forms::ControlId{name}, forms::ControlPtr{&control}});
    if (windowless) order.push_back(forms::ControlId{name});
  }
  void box(float x1, float y1, float x2, float y2, int32_t colour) {
    surface().draw_box(x1, y1, x2, y2, colour);
  }

  const forms::ScreenDesign& design() const override { return d; }
  void list_controls(std::vector<forms::ControlRef>& out) override {
    out.insert(out.end(), refs.begin(), refs.end());
  }
  std::span<const forms::ControlId> stacking() const override { return order; }

 protected:
  void create_controls() override {}
  void drop_controls() override {}
};

// A screen, its runtime and a frame to render into.
struct Bench {
  forms::VirtualClock clock;
  forms::Runtime rt{clock, 0};
  FakeScreen screen{rt};
  BlockText text;
  render::Frame frame;
};

// A frame pixel as R + 256 G + 65536 B, the design's colour notation.
inline int32_t colour_at(const render::Frame& f, int x, int y) {
  const uint32_t p = f.at(x, y);
  return static_cast<int32_t>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}
