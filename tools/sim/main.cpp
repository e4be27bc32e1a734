// zappolo-sim: the real game with no window, on a virtual millisecond clock,
// driven by a script. Its output is a contract for tests and tools.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/sim/assets_listing.h"
#include "tools/sim/lines.h"
#include "tools/sim/printable.h"
#include "tools/sim/script.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: zappolo-sim [--clock N] [--seed N] [SCRIPT]\n       zappolo-sim --assets\n");
  return 2;
}

bool parse_u32(const char* s, uint32_t& out) {
  const auto v = sim::whole(s, 0xFFFFFFFFull);
  if (v) out = static_cast<uint32_t>(*v);
  return v.has_value();
}

// A runner whose output is its contract must not claim success when that
// output was lost (a full disk, a closed pipe with SIGPIPE ignored).
int output_failed(int err) {
  std::fprintf(stderr, "error: cannot write standard output: %s\n", std::strerror(err));
  return 1;
}

// Exit status for the end of a run: 0 unless standard output lost something.
// A write that failed earlier left its errno: stdio made no call since.
int finish() {
  if (std::ferror(stdout) || std::fflush(stdout) != 0) return output_failed(errno ? errno : EIO);
  return 0;
}

int fail(const char* what, const char* name, int err) {
  std::fprintf(stderr, "error: %s %s: %s\n", what, sim::printable(name).c_str(), std::strerror(err));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed standard output would be handed to the next file opened (the
  // script, a shot) and the dumps would land in it.
  if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) return output_failed(errno);
  uint32_t clock = 0, seed = 0;
  const char* script = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--assets" && argc == 2) {
      sim::print_assets();
      return finish();
    }
    if ((a == "--clock" || a == "--seed") && i + 1 < argc) {
      if (!parse_u32(argv[++i], a == "--clock" ? clock : seed)) return usage();
    } else if (!script && !a.starts_with("--")) {
      script = argv[i];
    } else {
      return usage();
    }
  }
  std::FILE* in = stdin;
  if (script && !(in = std::fopen(script, "r"))) return fail("cannot open", script, errno);
  const char* in_name = script ? script : "standard input";
  sim::Session session(clock, seed);
  std::string line, error;
  for (long number = 1;; ++number) {
    switch (sim::read_line(in, line)) {
      case sim::LineRead::line:
        break;
      case sim::LineRead::end:
        return finish();
      case sim::LineRead::too_long:
        std::fprintf(stderr, "error: line %ld: longer than %zu bytes\n", number, sim::kMaxLineBytes);
        return 2;
      case sim::LineRead::failed:  // a directory given as the script fails here
        return fail("cannot read", in_name, errno);
    }
    if (!session.run_line(line, error)) {
      if (session.output_failed()) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
      }
      std::fprintf(stderr, "error: line %ld: %s\n", number, sim::printable(error).c_str());
      return 2;
    }
  }
}
