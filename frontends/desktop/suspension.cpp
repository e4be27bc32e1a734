/*
 * Decides on suspension from each look at the windows and the focus history kept between calls.
 */
#include "frontends/desktop/suspension.h"

namespace desktop {

bool Suspension::update(const WindowsSeen& seen, bool enabled, uint64_t now) {
  if (seen.focused) {
    had_focus_ = true;
    unfocused_since_.reset();
  } else if (had_focus_ && !unfocused_since_) {
    unfocused_since_ = now;
  }
  // Focus lost at 1000 counts as gone from 1250 on; minimising or help needs no wait.
  const bool gone = unfocused_since_ && now - *unfocused_since_ >= kGraceMs;
  const bool away = enabled && (gone || seen.minimised || seen.help_open);
  grace_end_.reset();
  if (enabled && !away && unfocused_since_ && !gone) grace_end_ = *unfocused_since_ + kGraceMs;
  return away;
}

}  // namespace desktop
