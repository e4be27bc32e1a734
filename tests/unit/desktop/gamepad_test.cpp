// Pads through SDL's virtual joystick: read only when the live loop asks (so
// SDL never falls back to polling every millisecond while one is plugged
// in), plugged in and out while playing, a second keyboard on the stage with
// a held A repeating like a held key, and the focus's mover and presser where
// a button holds the focus.
#include "frontends/desktop/gamepad.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/input_codes.h"

namespace {

using Kind = desktop::PadInput::Kind;

// Hands every queued event to the pads; what they stood for, in order.
std::vector<desktop::PadInput> drain(desktop::Gamepads& pads, bool focus_on_button = false,
                                     uint64_t now = 0) {
  std::vector<desktop::PadInput> out;
  SDL_Event e;
  while (SDL_PollEvent(&e) == 1)
    if (auto in = pads.handle(e, focus_on_button, now)) out.push_back(*in);
  return out;
}

// One virtual pad, plugged in for the test's length; it can be pressed once
// the pads have opened it.
struct VirtualPad {
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ~VirtualPad() {
    if (index >= 0) SDL_JoystickDetachVirtual(index);
  }
  SDL_Joystick* stick() const { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)); }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(stick(), b, down ? 1 : 0);
  }
  void axis(SDL_GameControllerAxis a, int16_t v) { SDL_JoystickSetVirtualAxis(stick(), a, v); }
};

class Pads : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }
};

desktop::PadInput key(int code, bool repeat = false) { return {Kind::key, code, repeat}; }

}  // namespace

TEST_F(Pads, APadIsReadWhenTheLoopAsksAndComesAndGoes) {
  desktop::Gamepads pads;
  pads.start();  // as the live loop does once its first window shows
  drain(pads);
  const int idle_limit = pads.wait_limit_ms(0);
  {
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    drain(pads);
    // While a pad is open the loop wakes often enough to read it.
    EXPECT_LE(pads.wait_limit_ms(0), 10);
    ASSERT_NE(pad.stick(), nullptr);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    // Pumping events alone does not read the pad...
    EXPECT_TRUE(drain(pads).empty());
    // ...the loop's update does, and A lunges.
    pads.update();
    EXPECT_EQ(drain(pads), std::vector{key(forms::key::z)});
  }
  // Unplugged: closed, and the loop sleeps long again.
  drain(pads);
  EXPECT_EQ(pads.wait_limit_ms(0), idle_limit);
  EXPECT_GT(idle_limit, 1000);
}

TEST_F(Pads, OnTheStageAHeldADoesWhatAHeldZDoes) {
  desktop::Gamepads pads(desktop::KeyRepeat{500, 30});
  pads.start();
  VirtualPad pad;
  ASSERT_GE(pad.index, 0) << SDL_GetError();
  drain(pads);
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  pads.update();
  EXPECT_EQ(drain(pads, false, 1000), std::vector{key(forms::key::z)});
  // The first repeat after the delay, then one per interval.
  EXPECT_EQ(pads.take_repeat(1499), std::nullopt);
  EXPECT_EQ(pads.wait_limit_ms(1490), 10);
  EXPECT_EQ(pads.take_repeat(1500), key(forms::key::z, true));
  EXPECT_EQ(pads.take_repeat(1520), std::nullopt);
  EXPECT_EQ(pads.take_repeat(1530), key(forms::key::z, true));
  pad.button(SDL_CONTROLLER_BUTTON_A, false);
  pads.update();
  drain(pads, false, 1540);
  EXPECT_EQ(pads.take_repeat(5000), std::nullopt);
  // The rest of the stage's buttons press once each.
  for (auto [b, code] : {std::pair{SDL_CONTROLLER_BUTTON_B, forms::key::x},
                         {SDL_CONTROLLER_BUTTON_START, forms::key::a},
                         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, forms::key::left},
                         {SDL_CONTROLLER_BUTTON_DPAD_DOWN, forms::key::down}}) {
    pad.button(b, true);
    pads.update();
    EXPECT_EQ(drain(pads, false, 6000), std::vector{key(code)}) << b;
    pad.button(b, false);
    pads.update();
    drain(pads, false, 6000);
    EXPECT_EQ(pads.take_repeat(9000), std::nullopt);
  }
}

TEST_F(Pads, WhereAButtonHoldsTheFocusThePadMovesItAndPressesIt) {
  desktop::Gamepads pads;
  pads.start();  // as the live loop does once its first window shows
  VirtualPad pad;
  ASSERT_GE(pad.index, 0) << SDL_GetError();
  drain(pads, true);
  struct Case {
    SDL_GameControllerButton button;
    desktop::PadInput is;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Kind::focus_next}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Kind::focus_next}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Kind::focus_previous}},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {Kind::focus_previous}},
      {SDL_CONTROLLER_BUTTON_A, key(forms::key::space)},
      {SDL_CONTROLLER_BUTTON_START, key(forms::key::space)},
  };
  for (const Case& c : cases) {
    pad.button(c.button, true);
    pads.update();
    EXPECT_EQ(drain(pads, true), std::vector{c.is}) << c.button;
    pad.button(c.button, false);
    pads.update();
    EXPECT_TRUE(drain(pads, true).empty()) << c.button;
  }
  // A held A presses the button once: no repeats off the stage.
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  pads.update();
  drain(pads, true, 0);
  EXPECT_EQ(pads.take_repeat(60000), std::nullopt);
  pad.button(SDL_CONTROLLER_BUTTON_A, false);
  pads.update();
  drain(pads, true);
  // The left stick: one step per push, whichever way, none while it is held.
  const std::pair<int16_t, std::vector<desktop::PadInput>> pushes[] = {
      {30000, {{Kind::focus_next}}},
      {32000, {}},
      {12000, {}},  // still leaning: no new push
      {0, {}},
      {-30000, {{Kind::focus_previous}}},
      {0, {}},
      {20000, {{Kind::focus_next}}},
  };
  for (const auto& [value, expected] : pushes) {
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, value);
    pads.update();
    EXPECT_EQ(drain(pads, true), expected) << value;
  }
}
