/*
 * Builds the state line by walking the game in a fixed order: clock, screen name, ended flag,
 * module variables, then the screen's variables, controls and surface. One Json writer is handed
 * down through the helpers, which add fields to whichever object is open. Digests are taken over
 * this text, so a change to a key, its order or a number's format changes them too.
 */
#include "play/state/state_line.h"

#include <optional>
#include <type_traits>
#include <vector>

#include "play/state/json.h"

namespace state {

namespace {

// Passes what a screen reports about its variables straight to the writer. It opens no object of
// its own, so state_line() must have "vars" open around dump_vars().
class JsonVars final : public forms::VarSink {
 public:
  explicit JsonVars(Json& j) : j_(j) {}
  void var(std::string_view name, long long value) override { j_.field(name, value); }
  void var(std::string_view name, std::span<const int16_t> values) override { j_.field(name, values); }

 private:
  Json& j_;
};

void module_fields(Json& j, const Module1& m) {
  j.object("module")
      .field("Life", m.Life)
      .field("LifeMax", m.LifeMax)
      .field("Stage", m.Stage)
      .field("Score", m.Score)
      .field("Room", m.Room)
      .field("RoomsPerStage", m.RoomsPerStage)
      .field("DoorOdds", m.DoorOdds)
      .field("EnemyTop", m.EnemyTop)
      .field("CrLf", std::string_view(m.CrLf))
      .field("LastTick", m.LastTick)
      .close();
}

template <typename C>
void place(Json& j, const C& c) {
  j.field("left", c.Left).field("top", c.Top).field("width", c.Width).field("height", c.Height);
  j.field("visible", c.Visible);
}

// Adds the fields of one control to the object the caller has opened, "kind" first. The branch is
// picked at compile time for each type the reference can hold.
void control_fields(Json& j, const forms::ControlRef& ref, const forms::Screen& screen) {
  std::visit(
      [&](auto* c) {
        using T = std::remove_pointer_t<decltype(c)>;
        if constexpr (std::is_same_v<T, forms::Image>) {
          j.field("kind", std::string_view("image"));
          place(j, *c);
          // The key is written in both cases, so an image without a picture reads as null rather
          // than lacking the field.
          j.key("picture");
          if (c->Picture)
            j.value(std::string_view(c->Picture->name));
          else
            j.null();
        } else if constexpr (std::is_same_v<T, forms::Label>) {
          j.field("kind", std::string_view("label"));
          place(j, *c);
          j.field("caption", std::string_view(c->Caption)).field("backcolor", c->BackColor);
          j.field("forecolor", c->ForeColor);
        } else if constexpr (std::is_same_v<T, forms::Shape>) {
          j.field("kind", std::string_view("shape"));
          place(j, *c);
          j.field("fillcolor", c->FillColor);
        } else if constexpr (std::is_same_v<T, forms::TextBox>) {
          j.field("kind", std::string_view("textbox"));
          place(j, *c);
          j.field("text", std::string_view(c->Text));
        } else if constexpr (std::is_same_v<T, forms::Button>) {
          j.field("kind", std::string_view("button"));
          place(j, *c);
          j.field("caption", std::string_view(c->Caption));
          // False for each button while no control has the focus.
          j.field("focused", screen.focus() && *screen.focus() == ref.id);
        } else {
          // Last branch, for what is left: such a type must have Enabled and Interval to compile,
          // and is written as a timer without a position.
          j.field("kind", std::string_view("timer")).field("enabled", c->Enabled);
          j.field("interval", c->Interval);
        }
      },
      ref.ptr);
}

}  // namespace

std::string state_line(Game& game, std::optional<uint32_t> clock) {
  Json j;
  j.open();
  if (clock) j.field("clock", *clock);
  // An ended game counts as having no screen: "screen" is null, "vars" and "controls" stay as
  // empty objects and "boxes" is 0, so the line keeps its shape.
  forms::Screen* screen = game.rt.ended() ? nullptr : game.rt.on_view();
  j.key("screen");
  if (screen)
    j.value(screen->name());
  else
    j.null();
  j.field("ended", game.rt.ended());
  module_fields(j, game.m);
  j.object("vars");
  if (screen) {
    JsonVars vars(j);
    screen->dump_vars(vars);
  }
  j.close();
  j.object("controls");
  size_t boxes = 0;
  if (screen) {
    std::vector<forms::ControlRef> refs;
    screen->list_controls(refs);
    for (const auto& ref : refs) {
      j.object(ref.id.text());
      control_fields(j, ref, *screen);
      j.close();
    }
    boxes = static_cast<const forms::Screen&>(*screen).surface().boxes.size();
  }
  j.close();
  j.object("surface").field("boxes", boxes).close();
  j.close();
  return j.str();
}

}  // namespace state
