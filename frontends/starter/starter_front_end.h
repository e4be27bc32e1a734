// A front end to start a new one from: all the play layer asks of a front end
// with one view (play/port.h), with the view kept in memory where a real one
// has a window or a canvas. Copy this folder, then replace each part marked
// "a real front end" with the system's own: its window, its event loop, its
// timer. play/FRONTENDS.md walks through it. The play layer's tests play the
// game through it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/live_game.h"
#include "play/live_view.h"
#include "play/port.h"
#include "render/frame.h"
#include "render/text.h"

namespace starter {

class StarterFrontEnd final : public play::Port {
 public:
  // `live` is the game this front end plays, `text` how it draws text; both
  // must outlive it. A front end that records asks live.run().record()
  // before start().
  StarterFrontEnd(play::LiveGame& live, render::TextRasterizer& text);

  // Shows the first screen at `scale`. A real front end chooses the scale
  // from its display (render::largest_client_rect says what every screen
  // needs) and tells the view whether the player is away at start.
  void start(int scale) { view_.start(scale, false); }

  // Where the input goes: a real front end's event loop translates its
  // keys (play/key_names.h), pointer and pads and hands them to the view,
  // and calls view().wake() when the time wake_in() asked for has come.
  play::LiveView& view() { return view_; }

  // What the player sees: the caption, the view's pixels, and whether the
  // game has ended; and when the view wants to be woken.
  const std::string& caption() const { return caption_; }
  const render::Frame& picture() const { return picture_; }
  bool has_ended() const { return ended_; }
  std::optional<uint64_t> wake_in_ms() const { return wake_in_; }
  int presents() const { return presents_; }  // how often present() was called

  void show_screen(forms::Screen& screen, int width, int height) override;
  void present(const forms::Screen& screen, const render::Frame& frame, std::span<const render::Rect> parts,
               bool whole) override;
  void wake_in(std::optional<uint64_t> ms) override { wake_in_ = ms; }
  void ended() override { ended_ = true; }
  std::string where_file_goes(play::FileKind kind, std::string_view name, std::string& why) override;
  void show_message(std::string_view message) override { messages_.emplace_back(message); }

  // What show_message() was given, oldest first.
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  play::LiveView view_;
  std::string caption_;              // a real front end: its title bar
  render::Frame picture_;            // a real front end: its window's or canvas's pixels
  std::optional<uint64_t> wake_in_;  // a real front end: its system's timer
  bool ended_ = false;
  int presents_ = 0;
  std::vector<std::string> messages_;  // a real front end: a line over or beside its view
};

}  // namespace starter
