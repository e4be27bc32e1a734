// Pads are read only when the live loop asks, so SDL never falls back to
// polling every millisecond while one is plugged in.
#include "platform/sdl/gamepad.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/forms/input_codes.h"

namespace {

// Hands every queued event to the pads; the key of the last button press.
std::optional<int> drain(live::Gamepads& pads) {
  std::optional<int> key;
  SDL_Event e;
  while (SDL_PollEvent(&e) == 1)
    if (auto k = pads.handle(e)) key = k;
  return key;
}

}  // namespace

TEST(Gamepads, APadIsReadWhenTheLoopAsksAndItsButtonsBecomeKeys) {
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  {
    live::Gamepads pads;
    pads.start();  // as the live loop does once its first window shows
    drain(pads);
    const int idle_limit = pads.wait_limit_ms();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    drain(pads);
    // While a pad is open the loop wakes often enough to read it.
    EXPECT_LE(pads.wait_limit_ms(), 10);

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
    // Pumping events alone does not read the pad...
    EXPECT_EQ(drain(pads), std::nullopt);
    // ...the loop's update does, and A lunges.
    pads.update();
    EXPECT_EQ(drain(pads), forms::key::z);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    drain(pads);
    EXPECT_EQ(pads.wait_limit_ms(), idle_limit);
    EXPECT_GT(idle_limit, 1000);
  }
  SDL_Quit();
}
