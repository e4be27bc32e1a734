// The desktop's port: a window of its own for every visible screen, opened
// and closed as the game shows and unloads screens, at scale S or full
// screen (the frame then at the largest integer scale that fits, centred on
// black); its messages across the windows' top (notice.h) and on standard
// error; the player's files in the per-user folders (user_files.h). The
// live loop plays through a play::LiveView over it; the replay viewer shows
// its game through a play::ScreenViews over it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/runtime.h"
#include "frontends/desktop/scale.h"
#include "frontends/desktop/window.h"
#include "play/port.h"

namespace desktop {

// The largest client area of any screen, in pixels at scale 1: every window
// must fit at the chosen scale.
Size largest_client(const forms::Runtime& rt);

class ScreenWindows final : public play::Port {
 public:
  // `program_icon` goes on every window whose screen has no icon of its own.
  ScreenWindows(bool fullscreen, const forms::Picture* program_icon);

  // Full screen on or off for every window, and for those still to come.
  void set_fullscreen(bool on);
  // True when the window on view is full screen (by us or by its window manager).
  bool fullscreen() const;
  // Window::follow_window_manager for the window with that id; true when it
  // changed mode, which then holds for the windows to come.
  bool follow_window_manager(uint32_t window_id);
  // True when the window on view is minimised.
  bool minimised() const;
  // True while the player holds any key down (false with no window open).
  bool any_key_down() const;
  // The screen shown in the window with that id; nullptr when none is.
  forms::Screen* screen_of(uint32_t window_id) const;
  Window* window_of(uint32_t window_id) const;
  // The window on view (the newest); nullptr while none is open.
  const Window* window_on_view() const;
  // Where the window's frame is drawn: what a pointer position maps back by.
  Placement placement_of(uint32_t window_id) const;

  // A message across the top of the windows until `until` (SDL ticks;
  // nullopt: until another), or none when empty.
  void set_notice(std::string_view message, std::optional<uint64_t> until = std::nullopt);
  // A message across the top of the windows for ten seconds.
  void show_notice(std::string_view message);
  // When the notice goes; nullopt when it stays or there is none.
  std::optional<uint64_t> notice_until() const { return notice_until_; }
  // The notice goes once its time is up by `now`.
  void expire_notice(uint64_t now);
  // When the view asked to be woken (SDL ticks); nullopt: it did not.
  std::optional<uint64_t> wake_at() const { return wake_at_; }
  // The window on view titled `caption` for a while (a word for the
  // player that covers nothing of the game), or its screen's own caption
  // again when `caption` is empty. Screens that come on view later have
  // their own.
  void set_caption_on_view(const std::string& caption);

  // --- The play layer's port ------------------------------------------------------
  bool view_per_screen() const override { return true; }
  void show_screen(forms::Screen& screen, int width, int height) override;
  void hide_screen(const forms::Screen& screen) override;
  void resize_screen(const forms::Screen& screen, int width, int height) override;
  void screens_changed(bool hidden) override;
  bool needs_paint(const forms::Screen& screen) const override;
  play::Canvas canvas_for(const forms::Screen& screen, render::Frame& frame, int scale) override;
  void present(const forms::Screen& screen, const render::Frame& frame, std::span<const render::Rect> parts,
               bool whole) override;
  play::Over over() const override;
  void wake_in(std::optional<uint64_t> ms) override;
  void ended() override {}
  std::string where_file_goes(play::FileKind kind, std::string_view name, std::string& why) override;
  // Said on standard error, and across the windows' top for ten seconds.
  void show_message(std::string_view message) override;

 private:
  struct Entry {
    forms::Screen* screen;
    std::unique_ptr<Window> window;
    Placement placement;
  };
  Entry* entry_of(const forms::Screen& screen);
  Placement place(const Entry& e) const;

  bool fullscreen_;
  const forms::Picture* program_icon_;
  std::vector<Entry> entries_;     // in the order they opened: the newest last
  std::vector<Window*> to_raise_;  // opened in this step, raised once the old ones are gone
  std::string notice_;             // across the windows' top; empty: none
  std::optional<uint64_t> notice_until_;
  std::optional<uint64_t> wake_at_;
};

}  // namespace desktop
