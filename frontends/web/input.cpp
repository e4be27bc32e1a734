#include "frontends/web/input.h"

#include <emscripten/html5.h>

#include <cmath>
#include <string_view>

#include "forms/runtime.h"
#include "frontends/web/front_end.h"
#include "frontends/web/keymap.h"
#include "frontends/web/page.h"

namespace web {

namespace {

constexpr const char* kCanvas = "#screen";

PageFrontEnd& front_end_of(void* user) { return *static_cast<PageFrontEnd*>(user); }

// Keys the browser keeps: reload, its developer tools, and every shortcut
// with Ctrl or Meta. F11 and Alt+Enter never get here: the page takes them
// for full screen.
bool browser_key(const EmscriptenKeyboardEvent& e) {
  const std::string_view code = e.code;
  return e.ctrlKey || e.metaKey || code == "F5" || code == "F12";
}

EM_BOOL on_key(int, const EmscriptenKeyboardEvent* e, void* user) {
  if (browser_key(*e)) return EM_FALSE;
  front_end_of(user).key(key_code(e->key, e->code), e->repeat);
  return EM_TRUE;  // no scrolling on arrows or Space, no browser help on F1
}

// The DOM's button numbers (0 left, 1 middle, 2 right) as the design's.
int design_button(unsigned short dom_button) {
  switch (dom_button) {
    case 0:
      return forms::mouse::left;
    case 1:
      return forms::mouse::middle;
    case 2:
      return forms::mouse::right;
    default:
      return 0;
  }
}

// A position on the canvas in CSS pixels as a canvas pixel: the canvas has
// one pixel per device pixel, so its CSS size is its pixel size over the
// device pixel ratio.
void canvas_pixel(const EmscriptenMouseEvent& e, int& x, int& y) {
  double css_w = 0, css_h = 0;
  int px_w = 0, px_h = 0;
  emscripten_get_element_css_size(kCanvas, &css_w, &css_h);
  emscripten_get_canvas_element_size(kCanvas, &px_w, &px_h);
  x = css_w > 0 ? static_cast<int>(std::floor(static_cast<double>(e.targetX) * px_w / css_w)) : 0;
  y = css_h > 0 ? static_cast<int>(std::floor(static_cast<double>(e.targetY) * px_h / css_h)) : 0;
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* user) {
  PageFrontEnd& fe = front_end_of(user);
  int x = 0, y = 0;
  canvas_pixel(*e, x, y);
  // The DOM's held-buttons bits are the design's: 1 left, 2 right, 4 middle.
  const int held = e->buttons & (forms::mouse::left | forms::mouse::right | forms::mouse::middle);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (const int b = design_button(e->button)) fe.pointer_down(x, y, b);
      return EM_TRUE;  // no text selection, no middle-button scrolling
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (const int b = design_button(e->button)) fe.pointer_up(x, y, b);
      return EM_TRUE;
    default:
      fe.pointer_move(x, y, held);
      return EM_TRUE;
  }
}

EM_BOOL on_focus(int, const EmscriptenFocusEvent*, void* user) {
  front_end_of(user).set_away(page_away());
  return EM_FALSE;
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent*, void* user) {
  front_end_of(user).set_away(page_away());
  return EM_FALSE;
}

// Every event the game listens to: to the front end `user` when on, to the
// browser's own handling again when off.
void listen(void* user, bool on) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, on ? on_key : nullptr);
  emscripten_set_mousedown_callback(kCanvas, user, EM_FALSE, on ? on_mouse : nullptr);
  emscripten_set_mouseup_callback(kCanvas, user, EM_FALSE, on ? on_mouse : nullptr);
  emscripten_set_mousemove_callback(kCanvas, user, EM_FALSE, on ? on_mouse : nullptr);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, on ? on_focus : nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, on ? on_focus : nullptr);
  emscripten_set_visibilitychange_callback(user, EM_FALSE, on ? on_visibility : nullptr);
}

}  // namespace

void register_input(PageFrontEnd& fe) { listen(&fe, true); }

void release_input() { listen(nullptr, false); }

}  // namespace web
