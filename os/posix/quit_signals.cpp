#include "os/quit_signals.h"

#include <signal.h>
#include <unistd.h>

#include <thread>

namespace os {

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
    _exit(128 + s);
  }).detach();
}

}  // namespace os
