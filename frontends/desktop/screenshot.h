// F12: the screen on view kept as a PNG in the player's pictures folder,
// under the next free number (zappolo-0001.png, zappolo-0002.png, …), never
// over a file that is there.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "lang/texts.h"
#include "render/frame.h"

namespace desktop {

// Where a picture of that name goes; empty, with `why`, when nowhere.
using PicturePlace = std::function<std::string(std::string_view name, std::string& why)>;

// Writes `frame` as a PNG as the first zappolo-NNNN.png not yet where
// `place` says (the player's pictures folder unless a test gives its own:
// $XDG_PICTURES_DIR/zappolo as the desktop names it, os/user_folders.h),
// the folder made if needed. The file is made anew, so a name another
// program took a moment ago, or a link planted there, is never written
// through. Returns the file's path; empty, with `why` set, when it cannot.
std::string save_screenshot(const render::Frame& frame, std::string& why, const PicturePlace& place = {});

// The window's title for a while after F12, in `words`: the screen's own
// `caption` and the picture's file name at `path`, or that none was saved
// (empty `path`).
std::string shot_caption(const lang::Words& words, const std::string& path, std::string_view caption);

}  // namespace desktop
