// The player's inputs. None of them moves anything: they leave a direction
// request in DirKey and an action request in Action for the next gated tick;
// only pause switches the main loop directly.
#include <algorithm>
#include <limits>

#include "forms/numeric.h"
#include "game/screens/game.h"
#include "game/screens/stage/form2.h"
#include "game/screens/stage/stage_codes.h"

void Form2::Form_KeyDown(int16_t key) {
  // Every key also overwrites both requests, so Z, X and A stop the walk.
  DirKey = key;
  Action = key;
  if (key == forms::key::a) Label2_Click();
  if (key == forms::key::x) Action = stage::kStall;
  if (key == forms::key::z) Action = stage::kLunge;
}

void Form2::Label1_MouseDown(int16_t button) {
  Action = button;
  if (button == forms::mouse::middle) Label2_Click();
}

void Form2::Label1_MouseMove(float x) {
  const float d = static_cast<float>(MousePrev) - x;
  if (d > 0) DirKey = forms::key::left;
  if (d < 0) DirKey = forms::key::right;
  // A captured drag can report positions far off the strip; they are clamped
  // to 16 bits so MousePrev can hold them and the direction logic still holds.
  constexpr float lo = std::numeric_limits<int16_t>::min();
  constexpr float hi = std::numeric_limits<int16_t>::max();
  MousePrev = forms::CInt(std::clamp(x, lo, hi));
}

void Form2::Label2_Click() { c().Timer1.Enabled = !c().Timer1.Enabled; }
