// zappolo-sim: the real game with no window, on a virtual millisecond clock,
// driven by a script. Its output is a contract for tests and tools.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/sim/assets_listing.h"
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

}  // namespace

int main(int argc, char** argv) {
  uint32_t clock = 0, seed = 0;
  const char* script = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--assets" && argc == 2) {
      sim::print_assets();
      return 0;
    }
    if ((a == "--clock" || a == "--seed") && i + 1 < argc) {
      if (!parse_u32(argv[++i], a == "--clock" ? clock : seed)) return usage();
    } else if (!script && !a.starts_with("--")) {
      script = argv[i];
    } else {
      return usage();
    }
  }
  std::ifstream file;
  if (script) {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "error: cannot open %s\n", script);
      return 2;
    }
  }
  std::istream& in = script ? static_cast<std::istream&>(file) : std::cin;
  sim::Session session(clock, seed);
  std::string line, error;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!session.run_line(line, error)) {
      std::fprintf(stderr, "error: line %ld: %s\n", number, error.c_str());
      return 2;
    }
  }
  return 0;
}
