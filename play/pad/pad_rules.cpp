#include "play/pad/pad_rules.h"

#include "forms/input_codes.h"

namespace pad {

namespace {
// How far the stick must lean to count as a push, and how far back before
// it can push again (so that a stick held near the edge does not flutter).
constexpr int kStickPush = 16000, kStickRest = 8000;

int lean(int value, int was) {
  if (value >= kStickPush) return 1;
  if (value <= -kStickPush) return -1;
  return (value < kStickRest && value > -kStickRest) ? 0 : was;
}
}  // namespace

std::optional<int> key_for_button(Button b) {
  switch (b) {
    case Button::dpad_left:
      return forms::key::left;
    case Button::dpad_right:
      return forms::key::right;
    // Up and down are "any other key" on the stage: they stop the walk.
    case Button::dpad_up:
      return forms::key::up;
    case Button::dpad_down:
      return forms::key::down;
    case Button::a:
      return forms::key::z;
    case Button::b:
      return forms::key::x;
    case Button::start:
      return forms::key::a;
  }
  return std::nullopt;
}

std::optional<PadInput> PadRules::button(Button b, bool down, bool focus_on_button, uint64_t now) {
  using Kind = PadInput::Kind;
  if (focus_on_button) {
    if (!down) return std::nullopt;
    switch (b) {
      case Button::dpad_right:
      case Button::dpad_down:
        return PadInput{Kind::focus_next};
      case Button::dpad_left:
      case Button::dpad_up:
        return PadInput{Kind::focus_previous};
      case Button::a:
      case Button::start:
        return PadInput{Kind::key, forms::key::space};
      case Button::b:
        return std::nullopt;
    }
    return std::nullopt;
  }
  if (!down) {
    if (b == Button::a) next_repeat_.reset();
    return std::nullopt;
  }
  // A held A lunges again and again, as a held Z does.
  if (b == Button::a) next_repeat_ = now + static_cast<uint64_t>(rate_.delay_ms);
  return PadInput{Kind::key, *key_for_button(b)};
}

std::optional<PadInput> PadRules::axis(Axis a, int value, bool focus_on_button) {
  if (!focus_on_button) return std::nullopt;  // the stage walks by the d-pad alone
  int& was = a == Axis::left_x ? stick_x_ : stick_y_;
  const int now = lean(value, was);
  const bool pushed = now != 0 && now != was;
  was = now;
  if (pushed) return PadInput{now > 0 ? PadInput::Kind::focus_next : PadInput::Kind::focus_previous};
  return std::nullopt;
}

std::optional<PadInput> PadRules::take_repeat(uint64_t now) {
  if (!next_repeat_ || *next_repeat_ > now) return std::nullopt;
  next_repeat_ = now + static_cast<uint64_t>(rate_.interval_ms);
  return PadInput{PadInput::Kind::key, forms::key::z, true};
}

}  // namespace pad
