// The system asking the program to quit: SIGTERM (logout, shutdown, kill),
// SIGINT (Ctrl+C), SIGHUP (the terminal closed) and SIGPIPE sent to it.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace os {

// Blocks those signals in the calling thread and every thread started after
// it, and waits for them in a thread of its own: the first one calls `asked`
// there; a program still running `grace` later is ended with the status the
// shell gives that signal (128 + its number), and the processes it started
// with it. A write to a pipe whose reader
// has gone then fails with EPIPE instead of ending the program: that signal
// stays pending on the writing thread. Called once, before anything starts
// a thread.
void wait_for_quit_signals(std::function<void()> asked, std::chrono::milliseconds grace);

// Those signals as the help names them ("SIGTERM, SIGINT, SIGHUP or
// SIGPIPE"); empty where the game, a program without a console of its own,
// gets none (Windows: closing its windows is the way to ask).
std::string_view quit_signals_named();

}  // namespace os
