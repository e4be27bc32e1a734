// Timer3: the game-over veil. Shape1 merges its fill with the inverse of the
// stage, so the grey rising from black to white washes the stage out; the
// eighth tick hands over to the result screen.
#include "forms/numeric.h"
#include "game/screens/game.h"
#include "game/screens/stage/form2.h"

void Form2::Timer3_Timer() {
  if (!frame_gate(g_.m, g_.rt)) return;
  c().Shape1.Visible = true;
  Act = forms::CInt(Fade / 50.0 * 255);
  c().Shape1.FillColor = forms::RGB(Act, Act, Act);
  if (Fade >= 70) {
    g_.rt.Unload(*this);
    g_.rt.Show(g_.form3);
  }
  Fade = static_cast<int16_t>(Fade + 10);
}
