#include "frontends/desktop/live_loop.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "frontends/desktop/best_scores.h"
#include "frontends/desktop/display.h"
#include "frontends/desktop/front_keys.h"
#include "frontends/desktop/gamepad.h"
#include "frontends/desktop/held_keys.h"
#include "frontends/desktop/help_window.h"
#include "frontends/desktop/keymap.h"
#include "frontends/desktop/pointer.h"
#include "frontends/desktop/screen_windows.h"
#include "frontends/desktop/screenshot.h"
#include "frontends/desktop/suspension.h"
#include "frontends/desktop/x11_window.h"
#include "play/live_view.h"
#include "play/message/printable.h"

namespace desktop {

namespace {

// Long enough to read where a screenshot went.
constexpr uint64_t kShotNoteMs = 4000;

class Loop {
 public:
  Loop(play::LiveGame& live, render::TextRasterizer& text, const LiveSetup& setup)
      : live_(live),
        rt_(live.rt()),
        // The title screen's icon is the program's icon, on every window.
        windows_(setup.fullscreen, live.game().form4.design().icon),
        view_(live, windows_, text),
        help_(text, setup.scale, live.game().form4.design().icon, live.rt().words(), live.keys()),
        scores_(text, setup.scale, live.game().form4.design().icon, setup.scores_file, live.speed(),
                live.rt().words()),
        pads_(setup.key_repeat),
        held_(static_cast<uint64_t>(setup.key_repeat.delay_ms + 3 * setup.key_repeat.interval_ms)),
        settings_(setup.settings),
        saved_(setup.settings),
        settings_path_(setup.settings_path),
        scale_(setup.scale),
        first_start_(setup.first_start) {
    if (!setup.notice.empty()) windows_.show_notice(setup.notice);
    say_scores_trouble();
  }

  void run() {
    rt_.on_help = [this] { help_.open_or_raise(windows_.window_on_view()); };
    // Each turn of the loop takes every event waiting, then the timers due,
    // and draws once at the end.
    view_.hold_paints(true);
    view_.start(scale_, false);
    if (first_start_) help_.open_or_raise(windows_.window_on_view(), true);
    follow_help();
    while (!rt_.ended() && !quit_) {
      view_.hold_paints(true);
      listen_for_key_releases();
      SDL_Event e;
      if (wait(e)) {
        do {
          dispatch(e);
          listen_for_key_releases();
          follow_help();
        } while (!rt_.ended() && !quit_ && SDL_PollEvent(&e));
      }
      if (const auto held = pads_.take_repeat(SDL_GetTicks64())) view_.pad_input(*held);
      look_at_windows();
      windows_.expire_notice(SDL_GetTicks64());
      if (shot_note_until_ && SDL_GetTicks64() >= shot_note_until_) {
        windows_.set_caption_on_view({});
        shot_note_until_.reset();
      }
      view_.hold_paints(false);
      view_.wake();
      follow_help();
      look_at_scores();
      if (rt_.ended()) break;
      help_.paint();
      scores_.paint();
      pads_.start();  // once the first frame is on the screen
    }
    rt_.on_help = nullptr;
    scores_.finish();
    say_scores_trouble();
  }

 private:
  // The help and best-scores windows follow the game's window on view.
  void follow_help() {
    help_.follow_owner(windows_.window_on_view());
    scores_.follow_owner(windows_.window_on_view());
  }

  // Once the windows follow the screens: a game that has just ended enters
  // the best scores, their window beside the result screen's.
  void look_at_scores() {
    scores_.look(live_.run(), windows_.window_on_view());
    say_scores_trouble();
  }
  // Trouble with the best scores' file is said once, when it happens.
  void say_scores_trouble() {
    if (const std::string trouble = scores_.take_trouble(); !trouble.empty()) windows_.show_message(trouble);
  }

  // Sleeps until an event arrives, the earliest timer falls due, the pads
  // must be read again or the player's absence would begin. A suspended
  // game has no timer to wake for.
  bool wait(SDL_Event& e) {
    pads_.update();
    const uint64_t now = SDL_GetTicks64();
    uint64_t ms = static_cast<uint64_t>(pads_.wait_limit_ms(now));
    for (const std::optional<uint64_t> at :
         {windows_.wake_at(), suspension_.next_change(), windows_.notice_until(), shot_note_until_})
      if (at) ms = std::min(ms, *at > now ? *at - now : 0);
    return SDL_WaitEventTimeout(&e, static_cast<int>(ms)) == 1;
  }

  // The window system's own events are on only while a key is carried over
  // a closed window, for its release. Kept on, each one would cost wake-ups
  // of its own: SDL wakes its wait for every event it queues by a message
  // through the X server, which with these on is an event again.
  void listen_for_key_releases() {
    SDL_EventState(SDL_SYSWMEVENT, held_.carrying(SDL_GetTicks()) ? SDL_ENABLE : SDL_DISABLE);
  }

  // Suspends or resumes the game's clock as the windows now say.
  void look_at_windows() {
    const WindowsSeen seen{.focused = SDL_GetKeyboardFocus() != nullptr,
                           .minimised = windows_.minimised(),
                           .help_open = help_.is_open() || scores_.holds_the_game()};
    view_.set_away(suspension_.update(seen, settings_.suspend_when_away, SDL_GetTicks64()));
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
    if (help_.handle(e) || scores_.handle(e) || scores_.pad_button(e)) return;
    if (const auto input = pads_.handle(e, live_.focus_on_button(), SDL_GetTicks64())) {
      view_.pad_input(*input);
      return;
    }
    switch (e.type) {
      case SDL_KEYDOWN:
        if (front_key_down(e.key)) return;
        // Held keys repeat as further presses for KeyDown; the runtime keeps
        // them from pressing buttons.
        view_.key(key_code(e.key.keysym), repeat);
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        const uint32_t id = e.type == SDL_MOUSEMOTION ? e.motion.windowID : e.button.windowID;
        pointer_.handle(e, view_, windows_.screen_of(id), windows_.placement_of(id));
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
      case FrontKey::scores:
        scores_.open_or_raise(windows_.window_on_view());
        return true;
      case FrontKey::screenshot:
        take_screenshot();
        return true;
      case FrontKey::swallowed:
        return true;
    }
    return true;
  }

  // F12: the screen on view, into the pictures folder; the window's title
  // says so for a while, which leaves all of the game in view.
  void take_screenshot() {
    render::Frame frame;
    if (!view_.draw_on_view(frame)) return;
    std::string why;
    const std::string path = save_screenshot(frame, why);
    if (path.empty()) {
      say(why);
    } else {
      std::printf("zappolo: screenshot %s\n", message::printable(path).c_str());
      std::fflush(stdout);
    }
    const forms::Screen* on_view = rt_.on_view();
    windows_.set_caption_on_view(shot_caption(rt_.words(), path, on_view ? on_view->caption() : ""));
    shot_note_until_ = SDL_GetTicks64() + kShotNoteMs;
  }

  // Ctrl+Plus and Ctrl+Minus: one scale up or down, within what fits.
  void change_scale(int step) {
    const int scale = std::clamp(view_.scale() + step, 1, largest_scale(largest_client(rt_)));
    if (scale == view_.scale()) return;
    view_.set_scale(scale);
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
      if (forms::Screen* s = windows_.screen_of(w.windowID)) view_.close(*s);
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
  play::LiveView view_;
  HelpWindow help_;
  BestScores scores_;
  Pointer pointer_;
  Gamepads pads_;
  HeldKeys held_;
  Suspension suspension_;
  Settings settings_;
  Settings saved_;  // as this game last read or saved them: a save changes only what differs
  std::string settings_path_;
  int scale_;         // the windows' at the start
  bool first_start_;  // no settings yet: the help opens beside the title
  bool quit_ = false;
  std::optional<uint64_t> shot_note_until_;  // SDL ticks the title says where a screenshot went until
};

}  // namespace

void run(play::LiveGame& live, render::TextRasterizer& text, const LiveSetup& setup) {
  Loop(live, text, setup).run();
}

}  // namespace desktop
