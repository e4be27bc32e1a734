/*
 * Each turn of the loop waits for an event, hands out everything queued, fires the timers that are
 * due and then paints the game's windows and the help window. A quit request is taken first; other
 * events are offered to the help window, then to the pads, and only what both leave reaches the
 * keyboard, mouse and window handling. sync() follows each event and each timer, so the next one
 * meets windows that match the runtime's screens.
 */
#include "platform/sdl/live_loop.h"

#include <algorithm>

#include "platform/sdl/gamepad.h"
#include "platform/sdl/help_window.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/screen_windows.h"

namespace live {

namespace {

class Loop {
 public:
  Loop(Game& game, render::TextRasterizer& text, int scale, forms::Clock& clock)
      : rt_(game.rt),
        clock_(clock),
        // The title screen's icon is the program's icon, on every window.
        windows_(game.rt, scale, text, game.form4.design().icon),
        help_(text, scale, game.form4.design().icon),
        pointer_(scale) {}

  void run() {
    rt_.on_help = [this] { help_.open_or_raise(); };
    // Screens visible already get their windows before the first wait can sleep.
    windows_.sync();
    while (!rt_.ended() && !quit_) {
      SDL_Event e;
      if (wait(e)) {
        // The event that ended the wait goes first, then the queue is drained, so a burst of input
        // costs one paint.
        do {
          dispatch(e);
          windows_.sync();
        } while (!rt_.ended() && !quit_ && SDL_PollEvent(&e));
      }
      while (!rt_.ended() && rt_.fire_next_due()) windows_.sync();
      // A timer may have ended the game, and then nothing more is painted.
      if (rt_.ended()) break;
      windows_.paint();
      help_.paint();
    }
    // The callback holds this Loop's address, and the Loop is destroyed as soon as this returns.
    rt_.on_help = nullptr;
  }

 private:
  // Sleeps until an event arrives, the earliest timer falls due or the pads
  // must be read again.
  bool wait(SDL_Event& e) {
    pads_.update();
    uint64_t ms = static_cast<uint64_t>(pads_.wait_limit_ms());
    if (const auto due = rt_.next_due()) {
      const uint64_t now = clock_.now_ms();
      // With a timer due at 1500 and the clock at 1480 the wait is 20 ms at most. An overdue timer
      // gives 0, where the unsigned subtraction would wrap to a huge wait.
      ms = std::min(ms, *due > now ? *due - now : 0);
    }
    // On a timeout `e` holds no event; false sends run() straight on to the timers.
    return SDL_WaitEventTimeout(&e, static_cast<int>(ms)) == 1;
  }

  void dispatch(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
      quit_ = true;
      return;
    }
    if (help_.handle(e)) return;
    if (auto code = pads_.handle(e)) {
      rt_.key_down(*code);
      return;
    }
    switch (e.type) {
      case SDL_KEYDOWN:
        // Held keys repeat as further presses for KeyDown; the runtime keeps
        // them from pressing buttons.
        rt_.key_down(key_code(e.key.keysym), e.key.repeat != 0);
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        const uint32_t id = e.type == SDL_MOUSEMOTION ? e.motion.windowID : e.button.windowID;
        if (forms::Screen* s = windows_.screen_of(id)) pointer_.handle(e, rt_, *s);
        return;
      }
      case SDL_WINDOWEVENT:
        window_event(e.window);
        return;
      default:
        return;
    }
  }

  void window_event(const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_CLOSE) {
      // The window itself goes when a later sync() finds its screen no longer visible.
      if (forms::Screen* s = windows_.screen_of(w.windowID)) rt_.close(*s);
    } else if (asks_for_repaint(w)) {
      if (Window* win = windows_.window_of(w.windowID)) win->needs_repaint = true;
    }
  }

  forms::Runtime& rt_;
  forms::Clock& clock_;
  ScreenWindows windows_;
  HelpWindow help_;
  Pointer pointer_;
  Gamepads pads_;
  bool quit_ = false;
};

}  // namespace

void run(Game& game, render::TextRasterizer& text, int scale, forms::Clock& clock) {
  Loop(game, text, scale, clock).run();
}

}  // namespace live
