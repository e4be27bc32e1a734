// The frame gate: one shared 50 ms window for every gated timer.
#include <gtest/gtest.h>

#include "forms/runtime.h"
#include "game/module1.h"

namespace {

struct Gate {
  explicit Gate(uint32_t start) : clock(start) {}
  forms::VirtualClock clock;
  forms::Runtime rt{clock, 0};
  Module1 m;
};

}  // namespace

TEST(FrameGate, FiftyIsDroppedAndFiftyOnePasses) {
  Gate g(0);
  g.clock.set(50);
  EXPECT_FALSE(frame_gate(g.m, g.rt));
  EXPECT_EQ(g.m.LastTick, 0u);  // a dropped tick changes nothing
  EXPECT_EQ(frame_gate_shut_for(g.m, 50), 1u);
  EXPECT_EQ(frame_gate_shut_for(g.m, 51), 0u);
  g.clock.set(51);
  EXPECT_TRUE(frame_gate(g.m, g.rt));
  EXPECT_EQ(g.m.LastTick, 51u);
  g.clock.set(101);
  EXPECT_FALSE(frame_gate(g.m, g.rt));
  g.clock.set(102);
  EXPECT_TRUE(frame_gate(g.m, g.rt));
  EXPECT_EQ(frame_gate_shut_for(g.m, 102), 51u);  // just passed: shut for a whole window
}

TEST(FrameGate, KeepsPassingWhenTheClockWrapsOrPassesTwoToTheThirtyOne) {
  struct Case {
    uint32_t last;
    uint32_t start;  // clock reading at t = 0
  };
  const Case cases[] = {{0xFFFFFFF0u, 0xFFFFFFF0u}, {0x7FFFFFF0u, 0x7FFFFFF0u}};
  for (const auto& c : cases) {
    Gate g(c.start);
    g.m.LastTick = c.last;
    int passed = 0;
    for (uint64_t t = 1; t <= 1020; ++t) {
      g.clock.set(t);
      passed += frame_gate(g.m, g.rt);
    }
    EXPECT_EQ(passed, 20) << std::hex << c.start;  // one every 51 ms across the boundary
    EXPECT_EQ(g.m.LastTick, static_cast<uint32_t>(c.start + 1020));
  }
}

TEST(FrameGate, SecondReadingIsTakenAfterTheTest) {
  // A clock that moves on between the two readings, as a real one may.
  struct Ticking final : forms::Clock {
    mutable uint32_t reading = 100;
    uint64_t now_ms() const override { return reading; }
    uint32_t timeGetTime() const override { return reading++; }
    uint32_t reading_at(uint64_t t) const override { return static_cast<uint32_t>(t); }
  } clock;
  forms::Runtime rt(clock, 0);
  Module1 m;
  EXPECT_TRUE(frame_gate(m, rt));
  EXPECT_EQ(m.LastTick, 101u);
}

namespace {

// Two gated timers on one screen, each counting the ticks it did work in.
struct TwoTimersControls {
  forms::Timer A{.Enabled = true, .Interval = 10};
  forms::Timer B{.Enabled = true, .Interval = 7};
  template <typename V>
  void visit(V&& v) {
    v("A", A);
    v("B", B);
  }
};

class TwoTimers final : public forms::ScreenWithControls<TwoTimersControls> {
 public:
  TwoTimers(forms::Runtime& rt, Module1& m) : ScreenWithControls(rt), m_(m) {}
  const forms::ScreenDesign& design() const override {
    static const forms::ScreenDesign d{.name = "Two"};
    return d;
  }
  std::span<const forms::ControlId> stacking() const override { return {}; }
  std::vector<std::pair<char, uint32_t>> work;

 protected:
  void on_timer(const forms::ControlId& id) override {
    if (!frame_gate(m_, rt())) return;
    work.emplace_back(id.name[0], m_.LastTick);
  }

 private:
  Module1& m_;
};

}  // namespace

TEST(FrameGate, TwoGatedTimersShareOneWindow) {
  // The same with every firing delivered and with the runtime leaving out
  // those the gate turns away: the work done must not differ.
  std::vector<std::pair<char, uint32_t>> runs[2];
  for (bool skip : {false, true}) {
    Gate g(0);
    FrameGateRule rule(g.m);
    TwoTimers screen(g.rt, g.m);
    g.rt.add(screen, {"A", "B"});
    g.rt.set_gate(rule);
    g.rt.skip_shut_gate(skip);
    g.rt.Show(screen);
    uint64_t firings = 0;
    for (uint64_t t = 1; t <= 600; ++t) {
      g.clock.set(t);
      while (g.rt.fire_next_due()) ++firings;
    }
    ASSERT_GE(screen.work.size(), 10u);
    for (size_t i = 1; i < screen.work.size(); ++i)
      EXPECT_GT(screen.work[i].second - screen.work[i - 1].second, 50u);
    // Whichever fires first after a window opens takes it: B (every 7 ms) at
    // 56, A (every 10 ms) at 110 before B's 112, B at 161 before A's 170.
    const std::vector<std::pair<char, uint32_t>> first{{'B', 56}, {'A', 110}, {'B', 161}};
    EXPECT_EQ(std::vector(screen.work.begin(), screen.work.begin() + 3), first);
    EXPECT_EQ(g.rt.gated_ticks(), screen.work.size());
    // Left out, the turned-away firings cost no wake-up: one per tick.
    if (skip) {
      EXPECT_EQ(firings, screen.work.size());
    }
    runs[skip] = screen.work;
  }
  EXPECT_EQ(runs[0], runs[1]);
}
