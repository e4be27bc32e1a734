#include "screens/stage/form2.h"

#include <algorithm>

#include "core/forms/numeric.h"
#include "screens/game.h"

namespace {
// Front to back: the veil over all but the bonus and ending texts, the banner
// over every enemy, a higher enemy in front of a lower one, all of them in
// front of the man, and the doors at the back.
// clang-format off
constexpr forms::ControlId kStacking[] = {
    {"Label4"}, {"Label3"}, {"Shape1"}, {"Label2"}, {"coo"},     {"MON", 8},  {"MON", 7},
    {"MON", 6}, {"MON", 5}, {"Label1"}, {"MON", 4}, {"MON", 3},  {"MON", 2},  {"MON", 1},
    {"MON", 0}, {"MY0"},    {"boxs"},   {"Lab"},    {"KKKK", 4}, {"KKKK", 3}, {"KKKK", 2},
    {"KKKK", 1}, {"KKKK", 0}};
// clang-format on
}  // namespace

Form2::Form2(Game& game) : DesignedScreen(game.rt), g_(game) {}

const forms::ScreenDesign& Form2::design() const {
  static const forms::ScreenDesign d{.name = "Form2",
                                     .caption = "ZAPPOLO",
                                     .client_width = 4185,
                                     .client_height = 2625,
                                     .BackColor = forms::RGB(128, 128, 128)};
  return d;
}

std::span<const forms::ControlId> Form2::stacking() const { return kStacking; }

void Form2::dump_vars(forms::VarSink& sink) const {
  sink.var("ScrollSteps", ScrollSteps);
  sink.var("DirKey", DirKey);
  sink.var("Action", Action);
  sink.var("MousePrev", MousePrev);
  sink.var("Door", Door);
  sink.var("Pose", Pose);
  sink.var("Fade", Fade);
  sink.var("Act", Act);
  sink.var("Hits", Hits);
  sink.var("HitsShown", HitsShown);
  sink.var("Banner", Banner);
  sink.var("EnemyAct", EnemyAct);
  sink.var("EnemyPose", EnemyPose);
  sink.var("Dx", Dx);
}

void Form2::on_load() { Form_Load(); }

void Form2::on_timer(const forms::ControlId& id) {
  if (id.name == "Timer1") Timer1_Timer();
  if (id.name == "Timer2") Timer2_Timer();
  if (id.name == "Timer3") Timer3_Timer();
  if (id.name == "Timer4") Timer4_Timer();
}

void Form2::on_click(const forms::ControlId& id) {
  if (id.name == "Label2") Label2_Click();
}

void Form2::on_mouse_down(const forms::ControlId& id, int16_t button, int16_t, float, float) {
  if (id.name == "Label1") Label1_MouseDown(button);
}

void Form2::on_mouse_move(const forms::ControlId& id, int16_t, int16_t, float x, float) {
  if (id.name == "Label1") Label1_MouseMove(x);
}

void Form2::on_key_down(int16_t key, int16_t) { Form_KeyDown(key); }

// EnemyTop is 4 or 8 in play; the bound keeps any other value inside MON.
int Form2::last_enemy() const {
  return std::clamp<int>(g_.m.EnemyTop, -1, static_cast<int>(EnemyAct.size()) - 1);
}

void Form2::show_slot(forms::Image& image, int16_t n) { image.Picture = c().sd.at(n).Picture; }

void Form2::reload() {
  g_.rt.Unload(*this);
  g_.rt.Show(*this);
}
