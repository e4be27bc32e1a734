// Windows asks a program to quit through its console: Ctrl+C, Ctrl+Break,
// the console window closed, the user logging off, the machine shutting down.
// The handler runs on a thread Windows makes for it. A game without a
// console gets none of these: logging off and shutting down come to it as
// the window messages WM_QUERYENDSESSION and WM_ENDSESSION, which SDL 2.26
// leaves unanswered, so a game recorded then ends without its end line.
#include "os/quit_signals.h"

#include <windows.h>

#include <thread>

namespace os {

namespace {
// Set once, before any thread starts, and read by the handler alone.
std::function<void()>* g_asked = nullptr;
std::chrono::milliseconds g_grace{0};

BOOL WINAPI on_console_event(DWORD event) {
  if (g_asked && *g_asked) (*g_asked)();
  std::this_thread::sleep_for(g_grace);
  // As a shell reports a program ended by Ctrl+C (128 + SIGINT's 2).
  ExitProcess(event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? 130 : 143);
}
}  // namespace

// The game is built without a console (-mwindows): Windows sends it none of
// the console's events, and the help names none.
std::string_view quit_signals_named() { return ""; }

void wait_for_quit_signals(std::function<void()> asked, std::chrono::milliseconds grace) {
  static std::function<void()> kept;
  kept = std::move(asked);
  g_asked = &kept;
  g_grace = grace;
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

}  // namespace os
