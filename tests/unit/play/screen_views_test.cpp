// A front end with a view per screen (the desktop's windows) through the
// play layer: every visible screen has a view of its own, the new one shown
// before the old one is hidden; each view shows its screen as it is, drawn
// at the scale and place its port says; a view that lost its pixels is
// shown whole again; a new scale resizes every view. Played through a port
// that keeps its views in memory.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "play/live_game.h"
#include "play/live_view.h"
#include "render/renderer.h"
#include "support/live_fixture.h"

namespace {

// Windows kept in memory: what each shows, and what the port was told, in order.
class WindowsPort final : public play::Port {
 public:
  struct View {
    int width = 0, height = 0;
    render::Frame shown;  // the window's pixels
    bool lost = false;    // the window system lost them
  };

  bool view_per_screen() const override { return true; }
  void show_screen(forms::Screen& screen, int width, int height) override {
    said.push_back("show " + std::string(screen.name()));
    open(screen, width, height);
  }
  void hide_screen(const forms::Screen& screen) override {
    said.push_back("hide " + std::string(screen.name()));
    views.erase(std::string(screen.name()));
  }
  void resize_screen(const forms::Screen& screen, int width, int height) override {
    said.push_back("resize " + std::string(screen.name()));
    open(screen, width, height).lost = true;
  }
  void screens_changed(bool hidden) override { said.push_back(hidden ? "changed, some hidden" : "changed"); }
  bool needs_paint(const forms::Screen& screen) const override {
    const auto v = views.find(std::string(screen.name()));
    return v != views.end() && v->second.lost;
  }
  play::Canvas canvas_for(const forms::Screen& screen, render::Frame&, int scale) override {
    return {.scale = scale, .lost = views[std::string(screen.name())].lost};
  }
  void present(const forms::Screen& screen, const render::Frame& frame, std::span<const render::Rect> parts,
               bool) override {
    View& v = views[std::string(screen.name())];
    for (const render::Rect& r : parts)
      for (int y = r.y0; y < r.y1; ++y) std::copy_n(frame.row(y) + r.x0, r.width(), v.shown.row(y) + r.x0);
    v.lost = false;
  }
  void wake_in(std::optional<uint64_t> ms) override { wake = ms; }
  void ended() override { has_ended = true; }
  std::string where_file_goes(play::FileKind, std::string_view, std::string&) override { return {}; }
  void show_message(std::string_view) override {}

  // A window's pixels, black at first.
  View& open(const forms::Screen& screen, int width, int height) {
    View& v = views[std::string(screen.name())];
    v = View{width, height, {}, false};
    v.shown.width = width;
    v.shown.height = height;
    v.shown.pixels.assign(static_cast<size_t>(width) * height, 0);
    return v;
  }

  std::map<std::string, View> views;
  std::vector<std::string> said;
  std::optional<uint64_t> wake;
  bool has_ended = false;
};

class ScreenViewsTest : public LiveFixture {
 protected:
  void SetUp() override {
    LiveFixture::SetUp();
    view_.emplace(*live_, port_, *text_);
  }

  // Every visible screen's window shows it as the runner's shot draws it.
  void expect_every_window_shows_its_screen(int scale) {
    for (forms::Screen* s : live_->rt().screens()) {
      if (!s->visible()) continue;
      const auto v = port_.views.find(std::string(s->name()));
      ASSERT_NE(v, port_.views.end()) << s->name() << " has no window";
      render::Frame whole;
      render::render_screen(*s, scale, *text_, whole);
      EXPECT_EQ(v->second.width, whole.width) << s->name();
      EXPECT_TRUE(v->second.shown.pixels == whole.pixels) << s->name() << " shows something else";
    }
  }
  void wait_for_wake_up() {
    ASSERT_TRUE(port_.wake);
    machine_.pass(*port_.wake);
    view_->wake();
  }

  WindowsPort port_;
  std::optional<play::LiveView> view_;
};

TEST_F(ScreenViewsTest, EachScreenHasAWindowOpenedBeforeTheLastOneCloses) {
  view_->start(2, false);
  EXPECT_EQ(port_.said, (std::vector<std::string>{"show Form4", "changed"}));
  expect_every_window_shows_its_screen(2);

  port_.said.clear();
  view_->key(32, false);  // the title's focused button: the story
  EXPECT_EQ(port_.said, (std::vector<std::string>{"show Form1", "hide Form4", "changed, some hidden"}));
  EXPECT_EQ(port_.views.size(), 1u);
  expect_every_window_shows_its_screen(2);
  for (int i = 0; i < 30; ++i) {
    wait_for_wake_up();
    expect_every_window_shows_its_screen(2);
  }
}

TEST_F(ScreenViewsTest, AWindowThatLostItsPixelsOrItsSizeIsShownWholeAgain) {
  view_->start(1, false);
  port_.views["Form4"].shown.pixels.assign(port_.views["Form4"].shown.pixels.size(), 0);
  port_.views["Form4"].lost = true;
  view_->wake();
  expect_every_window_shows_its_screen(1);

  port_.said.clear();
  view_->set_scale(3);
  EXPECT_EQ(port_.said, (std::vector<std::string>{"resize Form4"}));
  expect_every_window_shows_its_screen(3);
}

TEST_F(ScreenViewsTest, HeldPaintsAreDrawnAtTheNextSettleAndTheWindowsFollowMeanwhile) {
  view_->start(1, false);
  view_->hold_paints(true);
  view_->key(32, false);
  ASSERT_EQ(port_.views.count("Form1"), 1u) << "the windows follow the screens while paints are held";
  render::Frame whole;
  render::render_screen(*live_->rt().on_view(), 1, *text_, whole);
  EXPECT_FALSE(port_.views["Form1"].shown.pixels == whole.pixels) << "nothing drawn yet";
  view_->hold_paints(false);
  view_->wake();
  expect_every_window_shows_its_screen(1);
}

TEST_F(ScreenViewsTest, ClosingTheLastWindowEndsTheGame) {
  view_->start(1, false);
  view_->close(*live_->rt().on_view());
  EXPECT_TRUE(port_.has_ended);
  EXPECT_FALSE(port_.wake);
}

}  // namespace
