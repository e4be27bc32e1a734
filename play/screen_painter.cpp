#include "play/screen_painter.h"

#include "play/away/suspend_mark.h"

namespace play {

ScreenPainter::Shown ScreenPainter::paint(forms::Screen& screen, int scale, uint64_t generation,
                                          bool suspended, bool lost, render::TextRasterizer& text,
                                          std::string_view over, DrawOver draw_over) {
  Shown shown;
  shown.parts = damage_.repaint(screen, scale, text, frame_);
  // Dimmed or written over in place rather than in a copy, which would be a
  // second frame's memory: the next paint then draws all of it again.
  if (suspended) away::draw_suspend_mark(frame_, text, scale, screen.words());
  const bool written_over = draw_over && !over.empty();
  if (written_over) draw_over(frame_, text, scale, over);
  if (suspended || written_over) damage_.forget();
  shown.whole = suspended || written_over || shown_suspended_ || !shown_over_.empty() || lost;
  if (shown.whole) shown.parts.clear();
  shown_suspended_ = suspended;
  shown_over_ = written_over ? over : std::string_view();
  painted_generation_ = generation;
  return shown;
}

}  // namespace play
