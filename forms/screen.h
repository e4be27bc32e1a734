// A screen: a fixed-size window design with controls and event handlers.
//
// A screen object lives for the whole run, so its variables (data members of
// the derived class) outlive unloading. Its controls live in a separate struct
// whose default member initialisers are the design: loading constructs that
// struct afresh, unloading drops it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/controls.h"
#include "forms/surface.h"
#include "lang/texts.h"

namespace forms {

class Runtime;

struct ScreenDesign {
  std::string_view name;             // design name, e.g. "Form2"
  std::optional<lang::Key> caption;  // window caption; none: an empty one
  float client_width = 0;            // twips
  float client_height = 0;           // twips
  int32_t BackColor = 0x8000000C;
  const forms::Picture* picture = nullptr;  // background at natural size, cropped
  const forms::Picture* icon = nullptr;     // window icon; nullptr: none
};

// Receives a screen's variables for the state dump.
class VarSink {
 public:
  virtual ~VarSink() = default;
  virtual void var(std::string_view name, long long value) = 0;
  virtual void var(std::string_view name, std::span<const int16_t> values) = 0;
};

// The frame adds 45 twips left, right and below and 330 above.
inline constexpr float kFrameWidth = 90;
inline constexpr float kFrameHeight = 375;

class Screen {
 public:
  explicit Screen(Runtime& rt) : rt_(rt) {}
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  virtual const ScreenDesign& design() const = 0;
  std::string_view name() const { return design().name; }
  // The run's language, and the window's caption in it.
  const lang::Words& words() const;
  std::string_view caption() const;
  // Width and Height read the outer size.
  float Width() const { return design().client_width + kFrameWidth; }
  float Height() const { return design().client_height + kFrameHeight; }

  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  const Surface& surface() const { return surface_; }
  std::optional<ControlId> focus() const { return focus_; }

  // Every control in declaration order; nothing while unloaded.
  virtual void list_controls(std::vector<ControlRef>& out) = 0;
  // The same list, made once by the runtime as the screen loads; empty while
  // unloaded.
  const std::vector<ControlRef>& controls() const { return controls_; }
  // The windowless controls (images, labels, shapes), front to back.
  virtual std::span<const ControlId> stacking() const = 0;
  // The screen's variables, by design name.
  virtual void dump_vars(VarSink&) const {}

 protected:
  friend class Runtime;
  // Events; the runtime calls them one at a time.
  virtual void on_load() {}
  virtual void on_timer(const ControlId&) {}
  virtual void on_click(const ControlId&) {}
  virtual void on_mouse_down(const ControlId&, int16_t /*button*/, int16_t /*shift*/, float /*x*/,
                             float /*y*/) {}
  virtual void on_mouse_move(const ControlId&, int16_t /*button*/, int16_t /*shift*/, float /*x*/,
                             float /*y*/) {}
  virtual void on_key_down(int16_t /*key*/, int16_t /*shift*/) {}

  virtual void create_controls() = 0;
  virtual void drop_controls() = 0;

  Runtime& rt() { return rt_; }
  Surface& surface() { return surface_; }

 private:
  Runtime& rt_;
  bool loaded_ = false;
  bool visible_ = false;
  Surface surface_;
  std::optional<ControlId> focus_;
  std::vector<ControlRef> controls_;
};

// A screen whose controls are the struct `Controls`: its default member
// initialisers are the design, and it lists its members through
// `template <class V> void visit(V&& v)` in declaration order.
template <typename Controls>
class ScreenWithControls : public Screen {
 public:
  using Screen::Screen;
  void list_controls(std::vector<ControlRef>& out) override {
    if (controls_) controls_->visit(ControlLister<std::vector<ControlRef>>{out});
  }
  // The live controls; only while loaded (tests and the state dump read them).
  Controls& c() { return *controls_; }
  const Controls& c() const { return *controls_; }

 protected:
  // Controls whose first member is the run's language get it.
  void create_controls() override {
    if constexpr (requires(const lang::Words& w) { Controls{w}; })
      controls_.emplace(Controls{words()});
    else
      controls_.emplace();
  }
  void drop_controls() override { controls_.reset(); }

 private:
  std::optional<Controls> controls_;
};

// A screen made from one design file (game/screens/*/form*_design.h), which holds
//   Design::window()   the window's settings (ScreenDesign),
//   Design::stacking   the windowless controls, front to back,
//   Design::Controls   the controls with their settings, and their visit();
//                      its first member, `words`, is the run's language,
//                      which the captions' initialisers read,
//   Design::Vars       the screen's variables, and the visit() the dump walks.
// The variables are members of the screen object, so they outlive an unload.
template <typename Design>
class DesignedScreen : public ScreenWithControls<typename Design::Controls>, public Design::Vars {
 public:
  explicit DesignedScreen(Runtime& rt) : ScreenWithControls<typename Design::Controls>(rt) {}
  const ScreenDesign& design() const override { return Design::window(); }
  std::span<const ControlId> stacking() const override { return Design::stacking; }
  void dump_vars(VarSink& sink) const override {
    static_cast<const typename Design::Vars&>(*this).visit(
        [&](std::string_view name, const auto& value) { sink.var(name, value); });
  }
};

}  // namespace forms
