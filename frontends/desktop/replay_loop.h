// `zappolo --replay FILE`: a recording played back in the game's windows at
// the pace it was recorded. The player's input does not reach the game:
// Space pauses and resumes, Right plays four times as fast (again: at the
// recorded pace), Escape or closing a window leaves. Called by main.
#pragma once

#include <optional>
#include <string_view>

#include "render/text.h"

namespace desktop {

// Plays `recording` (the file's text) back. The status is the runner's:
// 0 when it ran to its end with every digest matching, 3 when the game
// parted from the recording, 2 when the recording is malformed; both of
// those are said on standard error and, once the window is open, across its
// top. Either way the last picture stays on view until the viewer leaves.
// 1 when no window scale fits.
int replay(std::string_view recording, render::TextRasterizer& text, std::optional<int> scale);

}  // namespace desktop
