#include "frontends/desktop/live_loop.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "frontends/desktop/display.h"
#include "frontends/desktop/front_keys.h"
#include "frontends/desktop/gamepad.h"
#include "frontends/desktop/held_keys.h"
#include "frontends/desktop/help_window.h"
#include "frontends/desktop/keymap.h"
#include "frontends/desktop/pointer.h"
#include "frontends/desktop/screen_windows.h"
#include "frontends/desktop/suspension.h"
#include "frontends/desktop/x11_window.h"
#include "play/message/printable.h"

namespace desktop {

namespace {

// Long enough to read a line or two of it.
constexpr uint64_t kNoticeMs = 10000;

class Loop {
 public:
  Loop(play::LiveGame& live, render::TextRasterizer& text, const LiveSetup& setup)
      : live_(live),
        rt_(live.rt()),
        // The title screen's icon is the program's icon, on every window.
        windows_(live.rt(), setup.scale, setup.fullscreen, text, live.game().form4.design().icon),
        help_(text, setup.scale, live.game().form4.design().icon),
        pads_(setup.key_repeat),
        held_(static_cast<uint64_t>(setup.key_repeat.delay_ms + 3 * setup.key_repeat.interval_ms)),
        settings_(setup.settings),
        saved_(setup.settings),
        settings_path_(setup.settings_path),
        recording_trouble_(setup.recording_trouble) {
    if (!setup.notice.empty()) show(setup.notice);
  }

  void run() {
    rt_.on_help = [this] { help_.open_or_raise(windows_.window_on_view()); };
    sync();
    while (!rt_.ended() && !quit_) {
      listen_for_key_releases();
      SDL_Event e;
      if (wait(e)) {
        do {
          dispatch(e);
          listen_for_key_releases();
          sync();
        } while (!rt_.ended() && !quit_ && SDL_PollEvent(&e));
      }
      if (const auto held = pads_.take_repeat(SDL_GetTicks64())) live_.pad_input(*held);
      look_at_windows();
      while (live_.fire_next_due()) sync();
      look_at_recording();
      if (rt_.ended()) break;
      if (notice_until_ && SDL_GetTicks64() >= notice_until_) {
        notice_.clear();
        notice_until_ = 0;
      }
      windows_.paint(live_.suspended(), notice_);
      help_.paint();
      pads_.start();  // once the first frame is on the screen
    }
    rt_.on_help = nullptr;
  }

 private:
  // The windows follow the screens on view, and the help window the game's
  // window on view.
  void sync() {
    windows_.sync();
    help_.follow_owner(windows_.window_on_view());
  }

  // Sleeps until an event arrives, the earliest timer falls due, the pads
  // must be read again or the player's absence would begin. A suspended
  // game has no timer to wake for.
  bool wait(SDL_Event& e) {
    pads_.update();
    uint64_t ms = static_cast<uint64_t>(pads_.wait_limit_ms(SDL_GetTicks64()));
    if (const auto due = live_.ms_to_next_due()) ms = std::min(ms, *due);
    std::optional<uint64_t> change = suspension_.next_change();
    if (notice_until_) change = std::min(change.value_or(notice_until_), notice_until_);
    if (change) {
      const uint64_t now = SDL_GetTicks64();
      ms = std::min(ms, *change > now ? *change - now : 0);
    }
    return SDL_WaitEventTimeout(&e, static_cast<int>(ms)) == 1;
  }

  // The window system's own events are on only while a key is carried over
  // a closed window, for its release. Kept on, each one would cost wake-ups
  // of its own: SDL wakes its wait for every event it queues by a message
  // through the X server, which with these on is an event again.
  void listen_for_key_releases() {
    SDL_EventState(SDL_SYSWMEVENT, held_.carrying(SDL_GetTicks()) ? SDL_ENABLE : SDL_DISABLE);
  }

  // Says at the top of the windows for a while what the player should know.
  void show(const std::string& text) {
    notice_ = message::printable(text);
    notice_until_ = SDL_GetTicks64() + kNoticeMs;
  }

  // A recording that could not be written is said once, when it happens;
  // the game goes on.
  void look_at_recording() {
    if (!recording_trouble_) return;
    const std::string trouble = recording_trouble_();
    if (trouble.empty()) return;
    say(trouble);
    show(trouble);
  }

  // Suspends or resumes the game's clock as the windows now say.
  void look_at_windows() {
    const WindowsSeen seen{.focused = SDL_GetKeyboardFocus() != nullptr,
                           .minimised = windows_.minimised(),
                           .help_open = help_.is_open()};
    live_.set_suspended(suspension_.update(seen, settings_.suspend_when_away, SDL_GetTicks64()));
  }

  void dispatch(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
      quit_ = true;
      return;
    }
    const bool repeat =
        e.type == SDL_KEYDOWN && held_.pressed(e.key.keysym.scancode, e.key.repeat != 0, e.key.timestamp);
    // SDL lets go of the keys of a window that closed: the player may not have.
    if (e.type == SDL_KEYUP)
      held_.released(e.key.keysym.scancode,
                     SDL_GetWindowFromID(e.key.windowID) != nullptr || !windows_.any_key_down());
    if (help_.handle(e)) return;
    if (const auto input = pads_.handle(e, live_.focus_on_button(), SDL_GetTicks64())) {
      live_.pad_input(*input);
      return;
    }
    switch (e.type) {
      case SDL_KEYDOWN:
        if (front_key_down(e.key)) return;
        // Held keys repeat as further presses for KeyDown; the runtime keeps
        // them from pressing buttons.
        rt_.key_down(key_code(e.key.keysym), repeat);
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        const uint32_t id = e.type == SDL_MOUSEMOTION ? e.motion.windowID : e.button.windowID;
        pointer_.handle(e, rt_, windows_.screen_of(id), windows_.placement_of(id));
        return;
      }
      case SDL_WINDOWEVENT:
        window_event(e.window);
        return;
      case SDL_SYSWMEVENT:
        if (is_key_release(*e.syswm.msg)) held_.end_carries();
        return;
      default:
        return;
    }
  }

  // The keys that change how the game is shown; true when `key` was one.
  bool front_key_down(const SDL_KeyboardEvent& key) {
    switch (front_key(key)) {
      case FrontKey::none:
        return false;
      case FrontKey::fullscreen:
        windows_.set_fullscreen(!windows_.fullscreen());
        settings_.fullscreen = windows_.fullscreen();
        save_settings();
        return true;
      case FrontKey::bigger:
      case FrontKey::smaller:
        change_scale(front_key(key) == FrontKey::bigger ? 1 : -1);
        return true;
      case FrontKey::swallowed:
        return true;
    }
    return true;
  }

  // Ctrl+Plus and Ctrl+Minus: one scale up or down, within what fits.
  void change_scale(int step) {
    const int scale = std::clamp(windows_.scale() + step, 1, largest_scale(largest_client(rt_)));
    if (scale == windows_.scale()) return;
    windows_.set_scale(scale);
    settings_.scale = scale;
    save_settings();
  }

  void save_settings() {
    std::string error;
    if (settings_path_.empty()) return;
    if (desktop::save_settings(settings_path_, saved_, settings_, error))
      saved_ = settings_;
    else
      say(error);
  }

  void window_event(const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_CLOSE) {
      if (forms::Screen* s = windows_.screen_of(w.windowID)) rt_.close(*s);
      return;
    }
    // The window manager's own full-screen changes (its keys, a request)
    // show as the window sized and moved: the window then goes along.
    if (may_change_mode(w) && windows_.follow_window_manager(w.windowID)) {
      settings_.fullscreen = windows_.fullscreen();
      save_settings();
    }
    Window* win = windows_.window_of(w.windowID);
    if (!win) return;
    if (changes_size(w)) win->hold_size();
    if (asks_for_repaint(w)) win->needs_repaint = true;
  }

  play::LiveGame& live_;
  forms::Runtime& rt_;
  ScreenWindows windows_;
  HelpWindow help_;
  Pointer pointer_;
  Gamepads pads_;
  HeldKeys held_;
  Suspension suspension_;
  Settings settings_;
  Settings saved_;  // as this game last read or saved them: a save changes only what differs
  std::string settings_path_;
  bool quit_ = false;
  std::function<std::string()> recording_trouble_;
  std::string notice_;         // at the top of the windows until notice_until_
  uint64_t notice_until_ = 0;  // SDL ticks; 0: no notice
};

}  // namespace

void run(play::LiveGame& live, render::TextRasterizer& text, const LiveSetup& setup) {
  Loop(live, text, setup).run();
}

}  // namespace desktop
