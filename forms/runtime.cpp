#include "forms/runtime.h"

#include <algorithm>
#include <type_traits>

namespace forms {

namespace {

template <typename T>
T* as(const ControlRef& ref) {
  auto* const* p = std::get_if<T*>(&ref.ptr);
  return p ? *p : nullptr;
}

const std::vector<ControlRef>& controls_of(const Screen& screen) { return screen.controls(); }

std::optional<ControlRef> find(Screen& screen, const ControlId& id) {
  for (auto& ref : controls_of(screen))
    if (ref.id == id) return ref;
  return std::nullopt;
}

bool focusable(const ControlRef& ref) {
  if (auto* b = as<Button>(ref)) return b->Visible && b->Enabled;
  if (auto* t = as<TextBox>(ref)) return t->Visible;
  return false;
}

// A hidden or disabled control takes no input at all; timers have no place
// on the screen, so nothing can reach them either way but by name.
bool takes_input(const ControlRef& ref) {
  if (auto* b = as<Button>(ref)) return b->Visible && b->Enabled;
  return std::visit(
      [](auto* c) {
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(c)>, Timer>)
          return true;
        else
          return c->Visible;
      },
      ref.ptr);
}

int tab_index(const ControlRef& ref) {
  if (auto* b = as<Button>(ref)) return b->TabIndex;
  if (auto* t = as<TextBox>(ref)) return t->TabIndex;
  return 0;
}

bool in_tab_order(const ControlRef& ref) { return as<Button>(ref) || as<TextBox>(ref); }

// The controls that can hold the focus, focusable now or not, in tab order
// (declaration order breaks ties).
std::vector<ControlRef> tab_stops(Screen& screen) {
  std::vector<ControlRef> out;
  for (auto& ref : controls_of(screen))
    if (in_tab_order(ref)) out.push_back(ref);
  std::stable_sort(out.begin(), out.end(),
                   [](const ControlRef& a, const ControlRef& b) { return tab_index(a) < tab_index(b); });
  return out;
}

// Focusable controls in tab order.
std::vector<ControlRef> tab_order(Screen& screen) {
  std::vector<ControlRef> out = tab_stops(screen);
  std::erase_if(out, [](const ControlRef& r) { return !focusable(r); });
  return out;
}

template <typename C>
bool contains(const C& c, float x, float y) {
  return c.Visible && x >= c.Left && x < c.Left + c.Width && y >= c.Top && y < c.Top + c.Height;
}

}  // namespace

const lang::Words& Screen::words() const { return rt_.words(); }

std::string_view Screen::caption() const {
  return design().caption ? words()(*design().caption).view() : std::string_view();
}

void Runtime::add(Screen& screen, std::initializer_list<std::string_view> gated) {
  screens_.push_back(&screen);
  for (std::string_view name : gated) gated_.push_back(GatedTimer{&screen, name});
}

template <typename Fn>
void Runtime::event(Fn&& fn) {
  if (ended_) return;
  // Timer firings the gate turned away before this instant are spent first,
  // so that a handler changing a timer changes only its firings to come.
  if (depth_ == 0) spend_turned_away(clock_.now_ms(), nullptr);
  deliver(fn);
}

template <typename Fn>
void Runtime::deliver(Fn&& fn) {
  if (ended_) return;
  ++depth_;
  fn();
  --depth_;
  sync_timers();
  if (depth_ == 0) keep_focus_on_focusable();
  ++generation_;
  // A handler may unload its own screen and show another; the program ends
  // only if, once it has returned, no screen is loaded at all.
  if (depth_ == 0 && !ended_ &&
      std::none_of(screens_.begin(), screens_.end(), [](Screen* s) { return s->loaded(); }))
    ended_ = true;
}

template <typename Fn>
void Runtime::observed(const Delivery& d, Fn&& fn) {
  if (observer_) observer_->delivering(d);
  fn();
  if (observer_) observer_->delivered();
}

void Runtime::Show(Screen& screen) {
  if (ended_) return;
  if (!screen.loaded()) {
    screen.create_controls();
    list_loaded(screen);
    screen.loaded_ = true;
    screen.surface_ = Surface{};
    sync_timers();  // timers enabled by the design start counting now
    screen.on_load();
    sync_timers();
    if (!screen.loaded() || ended_) return;  // Load unloaded it or ended the program
    give_first_focus(screen);                // as the screen comes on view, after Load
  }
  screen.visible_ = true;
  std::erase(shown_, &screen);
  shown_.push_back(&screen);
}

void Runtime::Unload(Screen& screen) {
  if (!screen.loaded()) return;
  screen.drop_controls();
  screen.controls_.clear();
  rebuild_timer_table();
  screen.loaded_ = false;
  screen.visible_ = false;
  screen.focus_.reset();
  screen.surface_ = Surface{};
  std::erase(shown_, &screen);
  if (capture_ && capture_->screen == &screen) capture_.reset();
}

void Runtime::End() {
  for (Screen* s : screens_) Unload(*s);
  ended_ = true;
}

Screen* Runtime::on_view() const { return shown_.empty() ? nullptr : shown_.back(); }

void Runtime::give_first_focus(Screen& screen) {
  auto order = tab_order(screen);
  if (order.empty())
    screen.focus_.reset();
  else
    screen.focus_ = order.front().id;
}

void Runtime::keep_focus_on_focusable() {
  for (Screen* s : shown_) {
    if (!s->focus_) continue;
    // A focused control that was hidden or disabled hands the focus on to
    // the next one in tab order that can take it, as a forms toolkit does.
    const auto stops = tab_stops(*s);
    const auto at =
        std::find_if(stops.begin(), stops.end(), [&](const ControlRef& r) { return r.id == *s->focus_; });
    if (at != stops.end() && focusable(*at)) continue;
    s->focus_.reset();
    if (at == stops.end()) continue;
    const size_t from = static_cast<size_t>(at - stops.begin());
    for (size_t step = 1; step < stops.size(); ++step) {
      const ControlRef& next = stops[(from + step) % stops.size()];
      if (focusable(next)) {
        s->focus_ = next.id;
        break;
      }
    }
  }
}

void Runtime::move_focus(Screen& screen) {
  auto order = tab_order(screen);
  if (order.empty()) return;
  auto it = std::find_if(order.begin(), order.end(),
                         [&](const ControlRef& r) { return screen.focus_ && r.id == *screen.focus_; });
  screen.focus_ = (it == order.end() || std::next(it) == order.end()) ? order.front().id : std::next(it)->id;
}

void Runtime::key_down(int code, bool repeat) {
  Screen* screen = on_view();
  if (ended_ || !screen) return;
  if (code == key::f1 && on_help) on_help();
  observed({.kind = Delivery::Kind::key, .screen = screen, .code = code, .repeat = repeat}, [&] {
    const auto focused = screen->focus_ ? find(*screen, *screen->focus_) : std::nullopt;
    if (!focused) {
      event([&] { screen->on_key_down(static_cast<int16_t>(code), 0); });
      return;
    }
    if (code == key::tab) {
      move_focus(*screen);
      ++generation_;
    } else if ((code == key::space || code == key::enter) && !repeat && as<Button>(*focused)) {
      // A held key presses a button once: its repeats would skip the story
      // the moment it opens, or quit from the result screen.
      const ControlId id = focused->id;
      event([&] { screen->on_click(id); });
    }
  });
}

void Runtime::click(Screen& screen, ControlId id) {
  if (ended_ || !screen.loaded()) return;
  auto ref = find(screen, id);
  if (!ref || !takes_input(*ref)) return;
  if (as<Button>(*ref)) screen.focus_ = id;
  observed({.kind = Delivery::Kind::click, .screen = &screen, .control = id},
           [&] { event([&] { screen.on_click(id); }); });
}

void Runtime::mouse_down(Screen& screen, ControlId id, int button, float x, float y) {
  if (ended_ || !screen.loaded()) return;
  if (auto ref = find(screen, id); ref && !takes_input(*ref)) return;
  observed(
      {.kind = Delivery::Kind::mouse_down, .screen = &screen, .control = id, .code = button, .x = x, .y = y},
      [&] { event([&] { screen.on_mouse_down(id, static_cast<int16_t>(button), 0, x, y); }); });
}

void Runtime::mouse_move(Screen& screen, ControlId id, int buttons, float x, float y) {
  if (ended_ || !screen.loaded()) return;
  if (auto ref = find(screen, id); ref && !takes_input(*ref)) return;
  observed(
      {.kind = Delivery::Kind::mouse_move, .screen = &screen, .control = id, .code = buttons, .x = x, .y = y},
      [&] { event([&] { screen.on_mouse_move(id, static_cast<int16_t>(buttons), 0, x, y); }); });
}

std::optional<ControlRef> Runtime::control_at(Screen& screen, float x, float y) {
  const auto all = controls_of(screen);
  // Buttons and text boxes are windows of their own, in front of the rest.
  for (const auto& ref : all) {
    if (auto* b = as<Button>(ref); b && contains(*b, x, y)) return ref;
    if (auto* t = as<TextBox>(ref); t && contains(*t, x, y)) return ref;
  }
  for (const ControlId& id : screen.stacking()) {
    auto it = std::find_if(all.begin(), all.end(), [&](const ControlRef& r) { return r.id == id; });
    if (it == all.end()) continue;
    if (auto* i = as<Image>(*it); i && contains(*i, x, y)) return *it;
    if (auto* l = as<Label>(*it); l && contains(*l, x, y)) return *it;
    // Shapes take no mouse input: the pointer reaches what lies beneath.
  }
  return std::nullopt;
}

namespace {
// Offsets of a point from a control's top-left corner.
std::pair<float, float> relative(const ControlRef& ref, float x, float y) {
  return std::visit(
      [&](auto* c) -> std::pair<float, float> {
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(c)>, Timer>)
          return {x, y};
        else
          return {x - c->Left, y - c->Top};
      },
      ref.ptr);
}
}  // namespace

void Runtime::pointer_down(Screen& screen, float x, float y, int button) {
  auto ref = control_at(screen, x, y);
  if (!ref) return;
  if (auto* b = as<Button>(*ref)) {
    // Only the left button presses a button: another one neither clicks it
    // nor moves the focus onto it. It acts on the release.
    if (button != mouse::left || !b->Enabled) return;
    capture_ = Capture{&screen, ref->id};
    focus(screen, ref->id);
    return;
  }
  capture_ = Capture{&screen, ref->id};
  auto [rx, ry] = relative(*ref, x, y);
  mouse_down(screen, ref->id, button, rx, ry);
}

void Runtime::pointer_up(Screen& screen, float x, float y, int button) {
  if (!capture_ || capture_->screen != &screen) return;
  const ControlId id = capture_->id;
  capture_.reset();
  if (button != mouse::left || !screen.loaded()) return;
  auto under = control_at(screen, x, y);
  if (under && under->id == id) click(screen, id);
}

void Runtime::pointer_move(Screen& screen, float x, float y, int buttons) {
  std::optional<ControlRef> target;
  if (capture_ && capture_->screen == &screen)
    target = find(screen, capture_->id);
  else
    target = control_at(screen, x, y);
  if (!target || as<Button>(*target)) return;
  auto [rx, ry] = relative(*target, x, y);
  mouse_move(screen, target->id, buttons, rx, ry);
}

void Runtime::close(Screen& screen) {
  if (ended_ || !screen.loaded()) return;
  observed({.kind = Delivery::Kind::close, .screen = &screen}, [&] { event([&] { Unload(screen); }); });
}

void Runtime::focus(Screen& screen, ControlId id) {
  if (ended_ || !screen.loaded()) return;
  observed({.kind = Delivery::Kind::focus, .screen = &screen, .control = id}, [&] {
    screen.focus_ = id;
    ++generation_;
  });
}

void Runtime::focus_step(bool backwards) {
  Screen* screen = on_view();
  if (ended_ || !screen || !screen->focus_) return;
  const auto order = tab_order(*screen);
  const auto at =
      std::find_if(order.begin(), order.end(), [&](const ControlRef& r) { return r.id == *screen->focus_; });
  if (at == order.end()) return;
  const size_t n = order.size(), i = static_cast<size_t>(at - order.begin());
  focus(*screen, order[backwards ? (i + n - 1) % n : (i + 1) % n].id);
}

void Runtime::list_loaded(Screen& screen) {
  screen.controls_.clear();
  screen.list_controls(screen.controls_);
  rebuild_timer_table();
}

bool Runtime::gated(const Screen& screen, std::string_view timer) const {
  return std::any_of(gated_.begin(), gated_.end(),
                     [&](const GatedTimer& g) { return g.screen == &screen && g.name == timer; });
}

void Runtime::rebuild_timer_table() {
  timers_.clear();
  for (Screen* s : screens_)
    for (const ControlRef& ref : controls_of(*s))
      if (Timer* t = as<Timer>(ref)) timers_.push_back(TimerSlot{s, ref.id, t, gated(*s, ref.id.name)});
}

void Runtime::sync_timers() {
  const uint64_t now = clock_.now_ms();
  for (const TimerSlot& slot : timers_) {
    Timer* t = slot.timer;
    const bool runs = t->Enabled && t->Interval > 0;
    if (runs && !t->armed) {
      t->armed = true;
      t->due = now + static_cast<uint64_t>(t->Interval);
    } else if (!runs) {
      t->armed = false;
    }
  }
}

uint64_t Runtime::first_open_due(const TimerSlot& slot) const {
  const Timer& t = *slot.timer;
  if (!slot.gated || !gate_ || !skip_shut_gate_ || t.Interval <= 0) return t.due;
  const uint64_t shut = gate_->shut_for(clock_.reading_at(t.due));
  const auto interval = static_cast<uint64_t>(t.Interval);
  return t.due + (shut + interval - 1) / interval * interval;
}

std::optional<uint64_t> Runtime::next_due() const {
  if (ended_) return std::nullopt;
  std::optional<uint64_t> best;
  for (const TimerSlot& slot : timers_) {
    if (!slot.timer->armed) continue;
    const uint64_t due = first_open_due(slot);
    if (!best || due < *best) best = due;
  }
  return best;
}

void Runtime::spend_turned_away(uint64_t until, const TimerSlot* winner) {
  for (const TimerSlot& slot : timers_) {
    Timer& t = *slot.timer;
    if (!t.armed || t.Interval <= 0) continue;  // switched off: sync_timers disarms it
    // At the winner's own instant, the timers declared after it fire after it.
    const uint64_t upto = winner && &slot > winner ? until - 1 : until;
    if (t.due > upto) continue;
    const auto interval = static_cast<uint64_t>(t.Interval);
    const uint64_t after = t.due + ((upto - t.due) / interval + 1) * interval;
    t.due = std::min(after, first_open_due(slot));
  }
}

bool Runtime::fire_next_due() {
  if (ended_) return false;
  const uint64_t now = clock_.now_ms();
  // Earliest due first; at the same instant, screens in registration order
  // and timers in the order their screen declares them.
  const TimerSlot* winner = nullptr;
  uint64_t when = 0;
  for (const TimerSlot& slot : timers_) {
    if (!slot.timer->armed) continue;
    const uint64_t due = first_open_due(slot);
    if (due <= now && (!winner || due < when)) {
      winner = &slot;
      when = due;
    }
  }
  if (!winner) return false;
  spend_turned_away(when, winner);
  fire_timer(*winner, now);
  return true;
}

bool Runtime::fire(Screen& screen, const ControlId& id) {
  if (ended_) return false;
  for (const TimerSlot& slot : timers_)
    if (slot.owner == &screen && slot.id == id && slot.timer->armed) {
      fire_timer(slot, clock_.now_ms());
      return true;
    }
  return false;
}

void Runtime::fire_timer(const TimerSlot& slot, uint64_t now) {
  // Copied: the handler may unload the screen, and the table changes then.
  Timer& timer = *slot.timer;
  Screen& owner = *slot.owner;
  const ControlId id = slot.id;
  if (slot.gated && gate_open_now()) ++gated_ticks_;
  // Reschedule before the handler runs: it may unload the screen and with it
  // the timer. A live loop that fell behind skips the missed counts.
  timer.due += static_cast<uint64_t>(timer.Interval);
  if (timer.due <= now) timer.due = now + static_cast<uint64_t>(timer.Interval);
  observed({.kind = Delivery::Kind::timer, .screen = &owner, .control = id},
           [&] { deliver([&] { owner.on_timer(id); }); });
}

}  // namespace forms
