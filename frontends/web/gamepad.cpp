#include "frontends/web/gamepad.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "frontends/web/front_end.h"
#include "frontends/web/page.h"

namespace web {

namespace {

constexpr double kReadEveryMs = 10;  // within a fifth of a game step, as on the desktop

// The standard mapping's button numbers for the buttons the game reads.
constexpr std::pair<int, pad::Button> kButtons[] = {
    {0, pad::Button::a},           {1, pad::Button::b},          {9, pad::Button::start},
    {12, pad::Button::dpad_up},    {13, pad::Button::dpad_down}, {14, pad::Button::dpad_left},
    {15, pad::Button::dpad_right},
};
constexpr pad::Axis kStick[] = {pad::Axis::left_x, pad::Axis::left_y};

// A stick axis (-1 to 1 in the browser) as SDL counts it.
int stick_value(double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); }

EM_BOOL on_connection(int type, const EmscriptenGamepadEvent* e, void* self) {
  static_cast<PagePads*>(self)->connected(e->index, type == EMSCRIPTEN_EVENT_GAMEPADCONNECTED);
  return EM_FALSE;
}

}  // namespace

void PagePads::start() { listen(page_pads_start(this)); }

void PagePads::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  // A null callback removes the listener.
  const auto callback = on ? on_connection : nullptr;
  emscripten_set_gamepadconnected_callback(this, EM_FALSE, callback);
  emscripten_set_gamepaddisconnected_callback(this, EM_FALSE, callback);
  if (!on) {
    pads_.clear();
    stop_reading();
    return;
  }
  // A pad already there (plugged in, or seen while pads were off) is not
  // announced again once the page listens: read it now.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  for (int i = 0, n = emscripten_get_num_gamepads(); i < n; ++i) {
    EmscriptenGamepadEvent pad;
    if (emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected)
      connected(i, true);
  }
}

void PagePads::connected(long index, bool on) {
  if (on) {
    pads_.try_emplace(index);
    if (!timer_) timer_ = emscripten_set_timeout(&PagePads::on_poll, kReadEveryMs, this);
    return;
  }
  pads_.erase(index);
  if (pads_.empty()) stop_reading();
}

void PagePads::stop_reading() {
  rules_.stop_repeat();
  if (timer_) emscripten_clear_timeout(timer_);
  timer_ = 0;
}

void PagePads::on_poll(void* self) {
  auto& pads = *static_cast<PagePads*>(self);
  pads.timer_ = emscripten_set_timeout(&PagePads::on_poll, kReadEveryMs, self);
  pads.read_all();
}

void PagePads::read_all() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const auto now = static_cast<uint64_t>(emscripten_get_now());
  for (auto& [index, held] : pads_) {
    EmscriptenGamepadEvent pad;
    if (emscripten_get_gamepad_status(static_cast<int>(index), &pad) != EMSCRIPTEN_RESULT_SUCCESS ||
        !pad.connected || std::strcmp(pad.mapping, "standard") != 0)
      continue;
    for (const auto& [number, button] : kButtons) {
      const bool down = number < pad.numButtons && pad.digitalButton[number];
      if (down == held.buttons[number]) continue;
      held.buttons[number] = down;
      apply(rules_.button(button, down, fe_.focus_on_button(), now));
    }
    for (size_t i = 0; i < std::size(kStick); ++i) {
      const int value = static_cast<int>(i) < pad.numAxes ? stick_value(pad.axis[i]) : 0;
      if (value == held.stick[i]) continue;
      held.stick[i] = value;
      apply(rules_.axis(kStick[i], value, fe_.focus_on_button()));
    }
  }
  // A held A repeats on the stage alone.
  if (fe_.focus_on_button()) rules_.stop_repeat();
  apply(rules_.take_repeat(now));
}

void PagePads::apply(const std::optional<pad::PadInput>& input) {
  if (input) fe_.pad_input(*input);
}

}  // namespace web
