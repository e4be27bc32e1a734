#include "game/screens/story/blinds.h"

#include "game/screens/game.h"
#include "game/screens/story/form1.h"

namespace story {

void draw_blinds(forms::Surface& surface, const forms::Screen& screen, int16_t offset) {
  const float limit = screen.Height() / 10.0f;
  for (int i = 0; static_cast<float>(i) <= limit; ++i) {
    const float w = screen.Width();
    const float y = static_cast<float>(50 * i + offset);
    surface.draw_box(0, y, w, y + 10, 0);
  }
}

}  // namespace story

// Not gated: each 100 ms tick adds a set of bars between the earlier ones;
// the third hands over to the stage.
void Form1::Timer2_Timer() {
  story::draw_blinds(surface(), *this, BlindsOffset);
  BlindsOffset = static_cast<int16_t>(BlindsOffset + 20);
  if (BlindsOffset >= 50) {
    rt().Unload(*this);
    rt().Show(g_.form2);
  }
}
