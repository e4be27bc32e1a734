// The combo banner coo: restarted by every new hit count, it shoots in from
// the left, eases off, backs away and races out again in eighteen ticks.
#include <string>

#include "forms/numeric.h"
#include "game/screens/stage/form2.h"
#include "lang/texts.h"

namespace {
constexpr int16_t kBannerStart = 15;
// Only 15..32 move the banner; holding the count here keeps it inside 16 bits.
constexpr int16_t kBannerHold = 30000;
}  // namespace

void Form2::banner_trigger() {
  if (Hits == HitsShown || Hits == 0) return;
  Banner = kBannerStart;
  c().coo.Left = -c().coo.Width;
  c().coo.Caption = std::to_string(Hits) + std::string(c().words("Form2.coo.Caption"));
}

void Form2::conb() {
  const double phase = forms::Int(Banner / 3.0);
  int d = 0;
  if (phase == 5 || phase == 6) d = 400;
  if (phase == 7) d = 100;
  if (phase == 8) d = -100;
  if (phase == 9 || phase == 10) d = -400;
  if (Banner < kBannerHold) Banner = static_cast<int16_t>(Banner + 1);
  c().coo.Left = static_cast<float>(static_cast<double>(c().coo.Left) + d);
}
