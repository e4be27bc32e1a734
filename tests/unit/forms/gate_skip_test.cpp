// Leaving out the timer firings the gate turns away changes nothing a game
// can see: the same handlers run at the same instants, even where an ungated
// timer or a key press changes a gated timer between its turned-away
// firings, and where timers fall due at the same instant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/runtime.h"
#include "game/module1.h"

namespace {

struct MixedControls {
  forms::Timer G{.Enabled = true, .Interval = 7};   // gated
  forms::Timer U{.Enabled = true, .Interval = 13};  // ungated: changes G
  forms::Timer H{.Enabled = true, .Interval = 14};  // gated, often due with U
  template <typename V>
  void visit(V&& v) {
    v("G", G);
    v("U", U);
    v("H", H);
  }
};

class Mixed final : public forms::ScreenWithControls<MixedControls> {
 public:
  Mixed(forms::Runtime& rt, Module1& m) : ScreenWithControls(rt), m_(m) {}
  const forms::ScreenDesign& design() const override {
    static const forms::ScreenDesign d{.name = "Mixed"};
    return d;
  }
  std::span<const forms::ControlId> stacking() const override { return {}; }
  std::vector<std::string> log;

 protected:
  void on_timer(const forms::ControlId& id) override {
    if (id.name == "U") {
      // Every third firing switches G between two intervals; every fifth
      // switches H off and on again, which starts its count afresh.
      ++u_;
      if (u_ % 3 == 0) c().G.Interval = c().G.Interval == 7 ? 9 : 7;
      if (u_ % 5 == 0) c().H.Enabled = !c().H.Enabled;
      log.push_back("U@" + std::to_string(rt().timeGetTime()));
      return;
    }
    if (!frame_gate(m_, rt())) return;
    log.push_back(std::string(id.name) + "@" + std::to_string(m_.LastTick));
  }
  void on_key_down(int16_t, int16_t) override {
    c().H.Interval = c().H.Interval == 14 ? 11 : 14;
    log.push_back("key@" + std::to_string(rt().timeGetTime()));
  }

 private:
  Module1& m_;
  int u_ = 0;
};

std::vector<std::string> run(bool skip, bool step_by_ms) {
  forms::VirtualClock clock(0xFFFFFF00u);  // passes 2^32 on the way
  forms::Runtime rt(clock, 0);
  Module1 m;
  FrameGateRule rule(m);
  Mixed screen(rt, m);
  rt.add(screen, {"G", "H"});
  rt.set_gate(rule);
  rt.skip_shut_gate(skip);
  rt.Show(screen);
  // A key every 100 ms, after the timers due at that instant.
  constexpr uint64_t kKeyEvery = 100;
  if (step_by_ms) {
    // As a live loop would see it: the clock moves on a millisecond at a time.
    for (uint64_t t = 1; t <= 3000; ++t) {
      clock.set(t);
      while (rt.fire_next_due()) {
      }
      if (t % kKeyEvery == 0) rt.key_down(forms::key::a);
    }
  } else {
    // As the sim sees it: straight to the next due time.
    uint64_t next_key = kKeyEvery;
    while (auto due = rt.next_due()) {
      if (*due > 3000) break;
      if (*due > next_key) {
        clock.set(next_key);
        rt.key_down(forms::key::a);
        next_key += kKeyEvery;
        continue;
      }
      clock.set(*due);
      rt.fire_next_due();
    }
  }
  screen.log.push_back("ticks " + std::to_string(rt.gated_ticks()));
  return screen.log;
}

}  // namespace

TEST(GateSkip, LeavesTheSameRunWithUngatedTimersChangingGatedOnes) {
  for (bool step_by_ms : {false, true}) {
    const auto every = run(false, step_by_ms);
    const auto skipped = run(true, step_by_ms);
    ASSERT_GT(every.size(), 100u);
    EXPECT_EQ(every, skipped) << (step_by_ms ? "stepping by 1 ms" : "jumping to due times");
  }
}
