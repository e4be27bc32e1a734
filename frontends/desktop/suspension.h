// When the live game suspends itself: the player has gone to another window,
// is reading the help, or has minimised the game. The live loop looks at its
// windows after every batch of events and stands the game's clock still
// while this says so.
#pragma once

#include <cstdint>
#include <optional>

namespace desktop {

// What the windows look like at one moment.
struct WindowsSeen {
  bool focused = false;    // one of the game's windows holds the keyboard focus
  bool minimised = false;  // the window on view is minimised
  bool help_open = false;
};

class Suspension {
 public:
  // The focus is "gone" only once no window of the game has held it for this
  // long: in a hand-over from one screen's window to the next the focus is
  // briefly nowhere, and the game must not flicker into its paused look.
  static constexpr uint64_t kGraceMs = 250;

  // Takes a look at `now` (the machine's milliseconds); true while the game
  // should be suspended. `enabled` is the player's setting. A game whose
  // windows never had the focus (a bare X server with no window manager)
  // is never taken to be away.
  bool update(const WindowsSeen& seen, bool enabled, uint64_t now);
  // When an update with nothing else changed would give another answer: the
  // end of the grace after the focus left. nullopt when none is pending.
  std::optional<uint64_t> next_change() const { return grace_end_; }

 private:
  bool had_focus_ = false;
  std::optional<uint64_t> unfocused_since_;
  std::optional<uint64_t> grace_end_;
};

}  // namespace desktop
