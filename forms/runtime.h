// The forms runtime: owns which screens are loaded and shown, runs one event
// at a time, keeps the timers, the focus and the random generator.
//
// Game code calls Show, Unload, End, Randomize, Rnd and timeGetTime. Front
// ends (the live window, the sim, tests) call the delivery entries below and
// ask next_due() how long they may sleep.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/clock.h"
#include "forms/delivery.h"
#include "forms/input_codes.h"
#include "forms/random.h"
#include "forms/screen.h"
#include "forms/timer_gate.h"
#include "lang/texts.h"

namespace forms {

class Runtime {
 public:
  // `words` is the language every screen shows for the whole run.
  Runtime(Clock& clock, uint32_t seed_mix, const lang::Words& words = lang::kJapaneseWords)
      : clock_(clock), seed_mix_(seed_mix), words_(words) {}
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Registration, once per screen at start; the order breaks ties between
  // timers of different screens due at the same instant. `gated` names the
  // screen's timers whose handlers pass the gate (below) before anything else.
  void add(Screen& screen, std::initializer_list<std::string_view> gated = {});
  const std::vector<Screen*>& screens() const { return screens_; }
  // The rule the gated timers pass; kept by the caller for the whole run.
  void set_gate(const TimerGate& gate) { gate_ = &gate; }
  // On (the default): an event of a gated timer that the gate would turn
  // away is not delivered at all, and the timer's next due time moves to the
  // first of its own firings the gate can pass, so a front end sleeps until a
  // step can happen. Off: every firing is delivered, as it falls due.
  void skip_shut_gate(bool on) { skip_shut_gate_ = on; }

  // --- What game code uses -------------------------------------------------
  // Loads the screen if needed (Load runs before it is drawn), then shows it.
  void Show(Screen& screen);
  // Removes the screen with its controls and timers; its variables stay.
  void Unload(Screen& screen);
  // Stops the program at once.
  void End();
  void Randomize() { rnd_.Randomize(clock_.timeGetTime(), seed_mix_); }
  float Rnd() { return rnd_.Rnd(); }
  uint32_t timeGetTime() const { return clock_.timeGetTime(); }
  // The texts of the run's language: the captions, the game's words.
  const lang::Words& words() const { return words_; }

  // --- What front ends use -------------------------------------------------
  bool ended() const { return ended_; }
  // Events of gated timers delivered while their gate was open: on a clock
  // that stands still during an event (the sim's), the ticks that did work.
  uint64_t gated_ticks() const { return gated_ticks_; }
  // The screen most recently shown that is still on view; nullptr when none.
  Screen* on_view() const;
  // Bumped by every event handled: a front end repaints when it changes.
  // (Events the gate would hold back are not delivered at all.)
  uint64_t generation() const { return generation_; }

  // A key press on the screen on view: the focused button takes Space and
  // Enter, Tab moves the focus, and the screen's KeyDown gets keys only while
  // no control holds the focus. F1 also asks for the help window. A
  // `repeat` (the key held down) never activates a button; KeyDown still
  // gets it.
  void key_down(int code, bool repeat = false);
  // A left click on a control: a button is activated (and takes the focus),
  // a label or image gets its Click.
  void click(Screen& screen, ControlId id);
  void mouse_down(Screen& screen, ControlId id, int button, float x, float y);
  void mouse_move(Screen& screen, ControlId id, int buttons, float x, float y);
  // Pointer input in twips of the screen's client area, hit-tested here; a
  // press captures the control until the release.
  void pointer_down(Screen& screen, float x, float y, int button);
  void pointer_up(Screen& screen, float x, float y, int button);
  void pointer_move(Screen& screen, float x, float y, int buttons);
  // The user closed the screen's window.
  void close(Screen& screen);
  // A press on a button gives it the focus; it acts only on the release.
  void focus(Screen& screen, ControlId id);
  // Moves the focus of the screen on view one step along its tab order, back
  // with `backwards`, wrapping round: a pad's way, having no Tab key.
  void focus_step(bool backwards);

  // The earliest instant (on the clock's now_ms) at which a timer falls due,
  // skipped firings left out.
  std::optional<uint64_t> next_due() const;
  // Fires the earliest due timer if it is due by now; false when none is.
  bool fire_next_due();
  // Fires that timer of that screen now, due or not (a replay delivers what a
  // recording says fired); false when the screen holds no such running timer.
  bool fire(Screen& screen, const ControlId& id);

  // Told of every event delivered to a handler (recordings); nullptr: none.
  void observe(DeliveryObserver* observer) { observer_ = observer; }

  // Called when F1 is pressed; the live front end opens its help window.
  std::function<void()> on_help;

  // The topmost control at a point of the screen, or nullopt.
  std::optional<ControlRef> control_at(Screen& screen, float x, float y);

 private:
  // A timer of a loaded screen, in firing order for equal due times.
  struct TimerSlot {
    Screen* owner;
    ControlId id;
    Timer* timer;
    bool gated;
  };

  // An input event; deliver() runs any event's handler and what follows it.
  template <typename Fn>
  void event(Fn&& fn);
  // Tells the observer of the delivery around `fn`.
  template <typename Fn>
  void observed(const Delivery& d, Fn&& fn);
  // Delivers the slot's timer event now, rescheduled first.
  void fire_timer(const TimerSlot& slot, uint64_t now);
  template <typename Fn>
  void deliver(Fn&& fn);
  // The loaded screens' controls and timers, rebuilt only when a screen
  // loads or unloads: the per-event paths read them and allocate nothing.
  void list_loaded(Screen& screen);
  void rebuild_timer_table();
  bool gated(const Screen& screen, std::string_view timer) const;
  // When the slot's timer next fires in a way that can do work.
  uint64_t first_open_due(const TimerSlot& slot) const;
  bool gate_open_now() const { return !gate_ || gate_->shut_for(clock_.reading_at(clock_.now_ms())) == 0; }
  // Moves every timer past its firings up to `until` that the gate turns
  // away (for timers declared after `winner`, those before `until`).
  void spend_turned_away(uint64_t until, const TimerSlot* winner);
  void sync_timers();
  void give_first_focus(Screen& screen);
  void move_focus(Screen& screen);
  void keep_focus_on_focusable();

  Clock& clock_;
  uint32_t seed_mix_;
  const lang::Words& words_;
  Random rnd_;
  std::vector<Screen*> screens_;
  std::vector<Screen*> shown_;  // visible screens in the order they were shown
  struct GatedTimer {
    const Screen* screen;
    std::string_view name;
  };
  std::vector<GatedTimer> gated_;
  const TimerGate* gate_ = nullptr;
  bool skip_shut_gate_ = true;
  std::vector<TimerSlot> timers_;
  bool ended_ = false;
  uint64_t gated_ticks_ = 0;
  uint64_t generation_ = 0;
  int depth_ = 0;  // handlers running (a Show inside a handler runs Load inside it)
  struct Capture {
    Screen* screen;
    ControlId id;  // names are the designs' literals, so the view stays valid
  };
  std::optional<Capture> capture_;
  DeliveryObserver* observer_ = nullptr;
};

}  // namespace forms
