// What a game pad's buttons and left stick mean to the game, whichever way
// the pad is read (SDL on the desktop, the browser's Gamepad API in the
// page): on the stage a second keyboard (the d-pad walks, A lunges and, held,
// lunges again at the keyboard's repeat rate, B steps into or out of a stall,
// Start pauses); on a screen whose button holds the focus (title, story,
// result) the d-pad and left stick move the focus and A or Start presses the
// button.
#pragma once

#include <cstdint>
#include <optional>

namespace pad {

// The buttons and stick axes the game reads, by their place on a pad laid
// out as the usual console controller.
enum class Button { a, b, start, dpad_up, dpad_down, dpad_left, dpad_right };
enum class Axis { left_x, left_y };

// What a pad's button or stick asks of the game.
struct PadInput {
  enum class Kind { key, focus_next, focus_previous } kind = Kind::key;
  int key = 0;          // for Kind::key: the key code it stands for
  bool repeat = false;  // a held button repeating, as a held key does
  bool operator==(const PadInput&) const = default;
};

// How a held key repeats: the first repeat after `delay_ms`, then one every
// `interval_ms`.
struct KeyRepeat {
  int delay_ms = 660, interval_ms = 40;  // the X server's own defaults
};

// The key a button stands for on the stage; nullopt for buttons without one.
std::optional<int> key_for_button(Button b);

// The rules over every pad at once. `focus_on_button` says that the screen
// on view has a control holding the focus; `now` is the machine's
// milliseconds.
class PadRules {
 public:
  explicit PadRules(KeyRepeat repeat = {}) : rate_(repeat) {}

  std::optional<PadInput> button(Button b, bool down, bool focus_on_button, uint64_t now);
  // `value` runs from -32768 to 32767, as SDL counts.
  std::optional<PadInput> axis(Axis a, int value, bool focus_on_button);
  // A held lunge's next repeat, once it is due by `now`.
  std::optional<PadInput> take_repeat(uint64_t now);
  // When the next repeat is due, while A is held on the stage.
  std::optional<uint64_t> next_repeat() const { return next_repeat_; }
  // No repeat any more: off the stage, or the last pad unplugged.
  void stop_repeat() { next_repeat_.reset(); }

 private:
  KeyRepeat rate_;
  std::optional<uint64_t> next_repeat_;
  int stick_x_ = 0, stick_y_ = 0;  // where the left stick points: -1, 0 or 1
};

}  // namespace pad
