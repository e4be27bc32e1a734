// Closing the window of the screen on view, at every kind of moment of a
// game: the program ends (nothing loaded, nothing on view), and however much
// time passes and whatever input arrives, no handler runs after the end. The
// sanitizer build's leak check covers "nothing leaks" at the executable's
// exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/bot.h"
#include "support/harness.h"
#include "support/screen_vars.h"

namespace {

// Counts every event the runtime hands a handler.
class Deliveries final : public forms::DeliveryObserver {
 public:
  void delivering(const forms::Delivery&) override { ++count; }
  void delivered() override {}
  int count = 0;
};

Form2& stage(Harness& h) { return h.game.form2; }
bool on_stage(Harness& h) { return h.game.rt.on_view() == &h.game.form2; }

// From the title to the stage screen, before its first tick.
void to_stage(Harness& h) {
  Game& g = h.game;
  g.rt.key_down(forms::key::space);
  g.rt.click(g.form1, {"Command1"});  // Skip
  h.ticks(1);
  h.wait(300);
}

// The bot plays until `done` holds (or 20000 ticks pass).
bool play_until(Harness& h, const std::function<bool()>& done) {
  for (int i = 0; i < 20000; ++i) {
    if (done()) return true;
    if (on_stage(h) && stage(h).c().Timer1.Enabled)
      if (const auto key = bot::bot_key(h.game)) h.game.rt.key_down(*key);
    h.ticks(1);
  }
  return done();
}

// Standing still he loses every life; the fade begins.
void to_fade(Harness& h) {
  to_stage(h);
  h.step_until(2000, [&] { return on_stage(h) && stage(h).c().Timer3.Enabled; });
}

bool clearing(Harness& h) { return on_stage(h) && stage(h).c().Label3.Visible; }

// A stage-clear display under way; with `seventh`, the ending message (the
// game is set at stage 7 before the stage loads: the stages before change
// nothing a close can see).
void to_clear(Harness& h, bool seventh) {
  Game& g = h.game;
  g.rt.key_down(forms::key::space);
  g.rt.click(g.form1, {"Command1"});
  h.ticks(1);
  if (seventh) g.m.Stage = 7;
  h.wait(300);
  play_until(h, [&] { return clearing(h); });
}

struct Moment {
  std::string name;
  std::function<void(Harness&)> reach;
  std::function<bool(Harness&)> check;  // that the moment was reached
};

std::vector<Moment> moments() {
  std::vector<Moment> out = {
      {"title", [](Harness&) {}, [](Harness& h) { return h.game.rt.on_view() == &h.game.form4; }},
      {"mid-story", [](Harness& h) { h.game.rt.key_down(forms::key::space), h.ticks(120); },
       [](Harness& h) {
         return h.game.rt.on_view() == &h.game.form1 && ScreenVars(h.game.form1)["StoryTick"] > 100;
       }},
      {"the stage before its first tick", to_stage,
       [](Harness& h) { return on_stage(h) && h.game.rt.gated_ticks() == 1; }},
      {"the stage's first tick",
       [](Harness& h) {
         to_stage(h);
         h.ticks(1);
       },
       [](Harness& h) { return on_stage(h) && stage(h).c().Timer2.Enabled; }},
      {"a scroll",
       [](Harness& h) {
         to_stage(h);
         h.ticks(5);
       },
       [](Harness& h) { return on_stage(h) && stage(h).c().Timer2.Enabled && stage(h).ScrollSteps < 10; }},
      {"a stage clear", [](Harness& h) { to_clear(h, false); },
       [](Harness& h) { return clearing(h) && !stage(h).c().Label4.Visible; }},
      {"the result screen",
       [](Harness& h) {
         to_fade(h);
         h.ticks(8);
       },
       [](Harness& h) { return h.game.rt.on_view() == &h.game.form3; }},
  };
  // The blinds: three ungated steps, 100 ms apart, after the script's end.
  for (int step = 0; step < 3; ++step)
    out.push_back({"blinds step " + std::to_string(step),
                   [step](Harness& h) {
                     h.game.rt.key_down(forms::key::space);
                     h.game.rt.click(h.game.form1, {"Command1"});
                     h.ticks(1);
                     h.wait(100 * static_cast<uint64_t>(step) + 50);
                   },
                   [](Harness& h) { return h.game.rt.on_view() == &h.game.form1; }});
  // The ending's three seconds, before Timer4 reloads the stage.
  for (int second = 0; second < 3; ++second)
    out.push_back(
        {"the ending, second " + std::to_string(second),
         [second](Harness& h) {
           to_clear(h, true);
           h.wait(1000 * static_cast<uint64_t>(second));
         },
         [](Harness& h) { return on_stage(h) && stage(h).c().Label4.Visible && h.game.m.Stage == 8; }});
  // Each of the fade's eight gated ticks (the eighth hands over to the result).
  for (int tick = 0; tick < 8; ++tick)
    out.push_back({"fade tick " + std::to_string(tick),
                   [tick](Harness& h) {
                     to_fade(h);
                     h.ticks(static_cast<uint64_t>(tick));
                   },
                   [tick](Harness& h) { return on_stage(h) && stage(h).Fade == 10 * tick; }});
  return out;
}

TEST(CloseAnywhere, EndsTheProgramAndNoHandlerRunsAfter) {
  for (const Moment& m : moments()) {
    SCOPED_TRACE(m.name);
    Harness h(4294960000u, 3);
    Game& g = h.game;
    m.reach(h);
    ASSERT_TRUE(m.check(h)) << "the moment was not reached";
    g.rt.close(*g.rt.on_view());
    EXPECT_TRUE(g.rt.ended());
    EXPECT_EQ(g.rt.on_view(), nullptr);
    EXPECT_FALSE(g.form4.loaded() || g.form1.loaded() || g.form2.loaded() || g.form3.loaded());
    EXPECT_FALSE(g.rt.next_due().has_value());
    Deliveries seen;
    g.rt.observe(&seen);
    const uint64_t gated = g.rt.gated_ticks();
    h.wait(60000);
    h.ticks(1);  // returns at once: the program has ended
    g.rt.key_down(forms::key::space);
    g.rt.click(g.form2, {"Label2"});
    g.rt.close(g.form4);
    EXPECT_EQ(seen.count, 0);
    EXPECT_EQ(g.rt.gated_ticks(), gated);
    g.rt.observe(nullptr);
  }
}

}  // namespace
