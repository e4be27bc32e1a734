#include "os/quit_signals.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace os {

namespace {

// What the program started that would outlive it, a message box SDL shows
// from a process of its own among them, goes with it: killed, since it
// inherited these signals blocked.
void end_children() {
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    std::ifstream children(task.path() / "children");
    for (pid_t child = 0; children >> child;) ::kill(child, SIGKILL);
  }
}

}  // namespace

std::string_view quit_signals_named() { return "SIGTERM, SIGINT, SIGHUP or SIGPIPE"; }

void wait_for_quit_signals(std::function<void()> asked, std::chrono::milliseconds grace) {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) sigaddset(&set, s);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread([set, asked = std::move(asked), grace] {
    int s = 0;
    while (sigwait(&set, &s) != 0) {
    }
    asked();
    std::this_thread::sleep_for(grace);
    end_children();
    _exit(128 + s);
  }).detach();
}

}  // namespace os
