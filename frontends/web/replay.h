// Replaying a recording inside the page, to show that the game compiled to
// WebAssembly ends where the desktop's and the runner's builds do. Called
// through page.js by the page's tests with the recording's text.
#pragma once

#include <string>
#include <string_view>

namespace web {

// Runs the recording to its end, headless, on its own game; the outcome as
// one JSON object: "status" (finished, diverged or malformed), "report" (as
// zappolo-sim --replay prints it on standard error; empty when finished) and
// "state" (the final state line zappolo-sim --replay prints, or null).
std::string replay_recording(std::string_view text);

}  // namespace web
