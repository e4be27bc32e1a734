// A tiny screen for exercising the runtime without the game.
#pragma once

#include <string>
#include <vector>

#include "forms/runtime.h"

// Gives the runtime tests a small screen whose handlers write what they receive into a string log,
// so that a test can compare the whole order of events. The controls hold their design settings as
// initialisers, and visit passes each one on under its name. Tests steer the screen through
// click_action and with_buttons, and read back log and loads.
struct FakeControls {
  forms::Label Note{.Left = 0, .Top = 1000, .Width = 100, .Height = 100, .Caption = "design"};
  // Nothing covers x from 100 to 200, so a pointer released at 150 is off both buttons.
  std::array<forms::Button, 2> Pick{forms::Button{.Left = 0, .Width = 100, .Height = 100, .TabIndex = 0},
                                    forms::Button{.Left = 200, .Width = 100, .Height = 100, .TabIndex = 1}};
  // Slow stands before Fast because the tests expect that order at 60 ms, when both are due.
  forms::Timer Slow{.Enabled = true, .Interval = 30};
  forms::Timer Fast{.Enabled = true, .Interval = 20};

  template <typename V>
  void visit(V&& v) {
    v("Note", Note);
    v("Pick", Pick);
    v("Slow", Slow);
    v("Fast", Fast);
  }
};

class FakeScreen final : public forms::ScreenWithControls<FakeControls> {
 public:
  explicit FakeScreen(forms::Runtime& rt, bool with_buttons = true)
      : ScreenWithControls(rt), with_buttons_(with_buttons) {}
  const forms::ScreenDesign& design() const override {
    static const forms::ScreenDesign d{.name = "Fake", .client_width = 3000, .client_height = 3000};
    return d;
  }
  std::span<const forms::ControlId> stacking() const override {
    static const forms::ControlId order[] = {{"Note", -1}};
    return order;
  }

  std::vector<std::string> log;  // what the handlers saw, in order
  int loads = 0;
  // What a click does: set by each test.
  std::function<void(FakeScreen&, const forms::ControlId&)> click_action;
  using Screen::rt;

 protected:
  // The caption is logged as it stands at load, which shows whether the design came back. Hiding
  // the buttons has to happen at every load, since a load restores their design.
  void on_load() override {
    ++loads;
    log.push_back("load:" + c().Note.Caption);
    if (!with_buttons_)
      for (auto& b : c().Pick) b.Visible = false;
  }
  void on_timer(const forms::ControlId& id) override { log.push_back("timer:" + std::string(id.name)); }
  void on_click(const forms::ControlId& id) override {
    log.push_back("click:" + id.text());
    // An empty std::function throws when called, hence the test.
    if (click_action) click_action(*this, id);
  }
  void on_key_down(int16_t key, int16_t) override { log.push_back("key:" + std::to_string(key)); }
  void on_mouse_down(const forms::ControlId& id, int16_t button, int16_t, float, float) override {
    log.push_back("down:" + id.text() + ":" + std::to_string(button));
  }
  void on_mouse_move(const forms::ControlId& id, int16_t, int16_t, float, float) override {
    log.push_back("move:" + id.text());
  }

 private:
  bool with_buttons_;
};
