// The forms runtime: loading, unloading, timers, focus and the program end.
#include <gtest/gtest.h>

#include "fake_screen.h"
#include "forms/virtual_driver.h"

namespace {

// Drives two fake screens through one Runtime on a virtual clock and checks the result in their
// logs, their focus and the runtime's own state. Screen a shows its buttons, while b hides them at
// load and so has no focus and hears keys itself. Each test builds a fresh World, shows a screen
// before sending it input, and lets time pass only through driver.wait.
struct World {
  // Members are built in the order they are declared, and the runtime, the driver and the screens
  // each need something above them, so the clock stays first.
  forms::VirtualClock clock;
  forms::Runtime rt{clock, 0};
  forms::VirtualDriver driver{clock, rt};
  FakeScreen a{rt};
  FakeScreen b{rt, false};
  World() {
    rt.add(a);
    rt.add(b);
  }
};

}  // namespace

TEST(Runtime, LoadRestoresTheDesignWhileVariablesPersist) {
  World w;
  w.rt.Show(w.a);
  w.a.c().Note.Caption = "changed";
  w.rt.Unload(w.a);
  EXPECT_FALSE(w.a.loaded());
  w.rt.Show(w.a);
  // The count reaches 2 because loads and log belong to the screen object, not to its controls,
  // and a reload leaves them alone.
  EXPECT_EQ(w.a.loads, 2);
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design", "load:design"}));
  EXPECT_EQ(w.a.c().Note.Caption, "design");
}

TEST(Runtime, HandlerMayUnloadItsScreenShowItAgainAndGoOn) {
  World w;
  w.rt.Show(w.a);
  bool went_on = false;
  w.a.click_action = [&](FakeScreen& s, const forms::ControlId&) {
    // For a moment no screen is loaded, yet the runtime must not take this for the end of the
    // program while the handler is still running.
    s.rt().Unload(s);
    s.rt().Show(s);
    went_on = true;
  };
  w.rt.click(w.a, {"Pick", 0});
  EXPECT_TRUE(went_on);
  EXPECT_FALSE(w.rt.ended());
  EXPECT_TRUE(w.a.loaded());
  EXPECT_EQ(w.a.loads, 2);
}

TEST(Runtime, HandOverUnloadsFirstThenShowsWithoutEnding) {
  World w;
  w.rt.Show(w.a);
  w.a.click_action = [&](FakeScreen& s, const forms::ControlId&) {
    s.rt().Unload(s);
    EXPECT_FALSE(s.loaded());
    s.rt().Show(w.b);
  };
  w.rt.click(w.a, {"Pick", 1});
  EXPECT_FALSE(w.rt.ended());
  EXPECT_EQ(w.rt.on_view(), &w.b);
  EXPECT_FALSE(w.a.loaded());
}

TEST(Runtime, ClosingTheLastWindowEndsTheProgram) {
  World w;
  w.rt.Show(w.a);
  // Showing b leaves a loaded behind it, so closing b brings a back on view instead of ending the
  // program.
  w.rt.Show(w.b);
  w.rt.close(w.b);
  EXPECT_FALSE(w.rt.ended());
  EXPECT_EQ(w.rt.on_view(), &w.a);
  w.rt.close(w.a);
  EXPECT_TRUE(w.rt.ended());
  EXPECT_EQ(w.rt.next_due(), std::nullopt);
}

TEST(Runtime, TimersFireInTimeOrderAndByDeclarationAtTheSameInstant) {
  World w;
  w.rt.Show(w.a);  // Slow every 30 ms, Fast every 20 ms
  // Fast falls due at 20, 40 and 60 and Slow at 30 and 60: five firings after the load entry.
  w.driver.wait(60);
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design", "timer:Fast", "timer:Slow", "timer:Fast",
                                               "timer:Slow", "timer:Fast"}));
  // At 60 both fall due: Slow is declared first.
  EXPECT_EQ(w.a.log[4], "timer:Slow");
}

TEST(Runtime, SwitchingATimerOffAndOnRestartsItsCount) {
  World w;
  w.rt.Show(w.a);
  w.driver.wait(25);  // Fast fired at 20
  w.a.c().Fast.Enabled = false;
  w.rt.click(w.a, {"Pick", 0});  // any event makes the runtime look again
  w.a.c().Fast.Enabled = true;
  w.rt.click(w.a, {"Pick", 0});  // switched on at 25: due at 45, not 40
  w.a.log.clear();
  // Between 25 and 44 only Slow's firing at 30 is left. Had Fast kept its old count, it would have
  // fired at 40 too.
  w.driver.wait(19);  // to 44
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"timer:Slow"}));
  w.driver.wait(1);
  EXPECT_EQ(w.a.log.back(), "timer:Fast");
}

TEST(Runtime, FocusedButtonTakesSpaceAndEnterAndTabMovesOn) {
  World w;
  w.rt.Show(w.a);
  ASSERT_TRUE(w.a.focus());
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 0}));
  w.rt.key_down(forms::key::space);
  w.rt.key_down(forms::key::tab);
  w.rt.key_down(forms::key::enter);
  w.rt.key_down(forms::key::a);  // a letter with a button focused reaches nobody
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design", "click:Pick(0)", "click:Pick(1)"}));
}

TEST(Runtime, KeyDownReachesTheScreenOnlyWithoutAFocus) {
  World w;
  w.rt.Show(w.b);  // its buttons are hidden at load
  EXPECT_FALSE(w.b.focus());
  w.rt.key_down(forms::key::z);
  // With no button focused, Space clicks nothing and arrives as an ordinary key, 32.
  w.rt.key_down(forms::key::space);
  EXPECT_EQ(w.b.log, (std::vector<std::string>{"load:design", "key:90", "key:32"}));
}

TEST(Runtime, PointerIsHitTestedAndAButtonActsOnRelease) {
  World w;
  w.rt.Show(w.a);
  w.rt.pointer_down(w.a, 250, 50, forms::mouse::left);
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 1}));
  // Still only the load entry: the press moved the focus to Pick(1), but the click waits for the
  // release.
  EXPECT_EQ(w.a.log.size(), 1u);
  w.rt.pointer_up(w.a, 260, 60, forms::mouse::left);
  EXPECT_EQ(w.a.log.back(), "click:Pick(1)");
  // Released away from the button: no click.
  w.rt.pointer_down(w.a, 50, 50, forms::mouse::left);
  w.rt.pointer_up(w.a, 150, 50, forms::mouse::left);
  // A click would have left click:Pick(0) as the last entry, so finding the older one shows that
  // none came.
  EXPECT_EQ(w.a.log.back(), "click:Pick(1)");
}

TEST(Runtime, AHeldKeyPressesAButtonOnceButKeyDownGetsEveryRepeat) {
  World w;
  w.rt.Show(w.a);
  w.rt.key_down(forms::key::space);
  // The second argument marks a repeat. Neither these five nor the repeated Enter below may add a
  // click.
  for (int i = 0; i < 5; ++i) w.rt.key_down(forms::key::space, true);
  w.rt.key_down(forms::key::enter, true);
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design", "click:Pick(0)"}));
  w.rt.Show(w.b);  // no focus: the stage's way, where a held Z chains lunges
  w.rt.key_down(forms::key::z);
  w.rt.key_down(forms::key::z, true);
  w.rt.key_down(forms::key::space, true);
  EXPECT_EQ(w.b.log, (std::vector<std::string>{"load:design", "key:90", "key:90", "key:32"}));
}

TEST(Runtime, OnlyTheLeftButtonFocusesAndClicksAButton) {
  World w;
  w.rt.Show(w.a);
  for (int button : {forms::mouse::right, forms::mouse::middle}) {
    w.rt.pointer_down(w.a, 250, 50, button);
    w.rt.pointer_up(w.a, 250, 50, button);
    // The focus stays where Show put it, on Pick(0), though the pointer is over Pick(1).
    EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 0})) << button;
  }
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design"}));
  // A label still hears every button.
  w.rt.pointer_down(w.a, 50, 1050, forms::mouse::right);
  EXPECT_EQ(w.a.log.back(), "down:Note:2");
}

TEST(Runtime, HiddenOrDisabledControlsTakeNoInputFromAnyPath) {
  World w;
  w.rt.Show(w.a);
  w.a.c().Note.Visible = false;
  w.a.c().Pick[1].Enabled = false;
  // Input comes both by control id and by pointer position, since each route has to respect
  // Visible and Enabled.
  w.rt.click(w.a, {"Note", -1});
  w.rt.mouse_down(w.a, {"Note", -1}, forms::mouse::left, 5, 5);
  w.rt.mouse_move(w.a, {"Note", -1}, 0, 5, 5);
  w.rt.pointer_down(w.a, 50, 1050, forms::mouse::left);
  w.rt.pointer_move(w.a, 50, 1050, 0);
  w.rt.click(w.a, {"Pick", 1});
  w.rt.pointer_down(w.a, 250, 50, forms::mouse::left);
  w.rt.pointer_up(w.a, 250, 50, forms::mouse::left);
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design"}));
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 0}));
}

TEST(Runtime, AFocusedButtonHiddenOrDisabledHandsTheFocusOn) {
  World w;
  w.rt.Show(w.a);
  // Each click takes its own button away, the way a screen might.
  w.a.click_action = [](FakeScreen& s, const forms::ControlId& id) {
    // The index serves only for Pick: Note's -1 would turn into a huge subscript. Pick(0) gets
    // hidden and Pick(1) disabled, so both ways of losing a button are covered.
    forms::Button& b = s.c().Pick[static_cast<size_t>(id.index)];
    (id.index == 0 ? b.Visible : b.Enabled) = false;
  };
  w.rt.key_down(forms::key::space);
  ASSERT_TRUE(w.a.focus());
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 1}));
  w.rt.key_down(forms::key::space);
  EXPECT_FALSE(w.a.focus());  // nothing left to take it: keys go to KeyDown
  w.rt.key_down(forms::key::space);
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design", "click:Pick(0)", "click:Pick(1)", "key:32"}));
  // The next one in tab order wraps round to the first.
  w.a.click_action = [](FakeScreen& s, const forms::ControlId&) { s.c().Pick[1].Visible = false; };
  // Pick(0) must be usable again, or the focus would have nowhere to go once the click hides
  // Pick(1).
  w.a.c().Pick[0].Visible = true;
  w.a.c().Pick[1].Enabled = true;
  w.rt.click(w.a, {"Pick", 1});
  ASSERT_TRUE(w.a.focus());
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 0}));
}

TEST(Runtime, APadStepsTheFocusBothWaysRoundTheTabOrder) {
  World w;
  w.rt.Show(w.a);
  // The argument picks the direction. With two buttons a step either way lands on the other one,
  // so the second step here already wraps from Pick(1) to Pick(0).
  w.rt.focus_step(false);
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 1}));
  w.rt.focus_step(false);
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 0}));
  w.rt.focus_step(true);
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 1}));
  w.a.c().Pick[0].Enabled = false;  // a control that cannot take it is stepped over
  // The step passes over the disabled Pick(0) and comes round to Pick(1), where it began.
  w.rt.focus_step(true);
  EXPECT_EQ(*w.a.focus(), (forms::ControlId{"Pick", 1}));
  w.rt.Show(w.b);  // no focus at all: nothing to step
  w.rt.focus_step(false);
  EXPECT_FALSE(w.b.focus());
  EXPECT_EQ(w.a.log, (std::vector<std::string>{"load:design"}));
}

TEST(Runtime, EndStopsEverythingAtOnce) {
  World w;
  w.rt.Show(w.a);
  w.a.click_action = [&](FakeScreen& s, const forms::ControlId&) { s.rt().End(); };
  w.rt.click(w.a, {"Pick", 0});
  EXPECT_TRUE(w.rt.ended());
  EXPECT_FALSE(w.a.loaded());
  // After the end a key reaches no handler, so the click stays the last entry in the log.
  w.rt.key_down(forms::key::space);
  EXPECT_EQ(w.a.log.back(), "click:Pick(0)");
}
