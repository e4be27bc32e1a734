// libFuzzer target: the runner's script reader and its commands over a whole
// game on the virtual clock. An input is two bytes of set-up, then script
// text read exactly as zappolo-sim reads a file:
//   byte 0: the start state (title, mid-story, blinds, stage, a scroll, the
//           fade, the result screen) and, in its top bit, the hard game;
//   byte 1: the clock at program start, near 0, 2^31 or 2^32 (just before it
//           wraps, so play crosses the wrap).
// To keep an input cheap (tens of thousands a minute), waits and tick counts
// are taken modulo small caps and an input plays at most kBudgetMs of game
// time; shots go to one scratch file at scale 1 or 2.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/sim/lines.h"
#include "frontends/sim/script.h"
#include "text/ttf_text.h"

namespace {

constexpr uint64_t kWaitCap = 2000;    // ms per wait
constexpr uint64_t kTicksCap = 30;     // gated ticks per ticks
constexpr uint64_t kTickMs = 55;       // what a gated tick costs the budget, about
constexpr uint64_t kBudgetMs = 10000;  // game time per input
constexpr int kPrepareTicks = 600;     // enough to reach any prepared state
// A shot costs more than seconds of play (the PNG is packed at level 9), and
// inputs of five shots passed the one-second limit on a loaded machine.
constexpr int kShotsMax = 2;

std::FILE* g_sink = nullptr;                     // dumps go nowhere
std::unique_ptr<render::TextRasterizer> g_text;  // one font set for every input
std::string g_shot_path;                         // the one file shots write

// The same blank-separated words the runner reads.
std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The line as played: time bounded, shots sent to the scratch file, shots
// past the first kShotsMax left out. Returns the game time the line may take
// from the budget.
uint64_t bounded(std::string& line, int& shots) {
  const auto w = words_of(line);
  if (w.size() == 2 && (w[0] == "wait" || w[0] == "ticks")) {
    const auto n = sim::whole(w[1], 2147483647);
    if (!n) return 0;  // left as it is: the runner refuses it
    const uint64_t v = *n % (w[0] == "wait" ? kWaitCap + 1 : kTicksCap + 1);
    line = w[0] + " " + std::to_string(v);
    return w[0] == "wait" ? v : v * kTickMs;
  }
  if (!w.empty() && w[0] == "shot" && (w.size() == 2 || w.size() == 3)) {
    if (++shots > kShotsMax) {
      line.clear();
      return 0;
    }
    std::string scale = w.size() == 3 ? w[2] : "";
    if (const auto s = sim::whole(scale, 16); s && *s >= 1) scale = std::to_string(1 + (*s - 1) % 2);
    line = "shot " + g_shot_path + (scale.empty() ? "" : " " + scale);
  }
  return 0;
}

bool run(sim::Session& s, const char* line) {
  std::string error;
  return s.run_line(line, error);
}

// Steps gated ticks until `done` holds; false if it never does.
bool step_until(sim::Session& s, const std::function<bool(Game&)>& done) {
  for (int i = 0; i < kPrepareTicks; ++i) {
    if (done(s.game())) return true;
    if (!run(s, "ticks 1")) return false;
  }
  return done(s.game());
}

// Brings a fresh game to the start state chosen by `which`.
void prepare(sim::Session& s, int which, bool hard) {
  if (which == 0) return;  // the title screen
  run(s, hard ? "click Command1(1)" : "click Command1(0)");
  if (which == 1) {
    run(s, "ticks 120");  // mid-story
    return;
  }
  run(s, "click Command1");  // Skip: the next tick begins the blinds
  run(s, "ticks 1");
  if (which == 2) return;
  run(s, "wait 300");  // the stage, before its first tick
  if (which == 3) return;
  Form2& f = s.game().form2;
  auto on_stage = [&f](Game& g) { return g.rt.on_view() == &f; };
  if (which == 4) {
    step_until(s, [&](Game& g) { return on_stage(g) && f.c().Timer2.Enabled; });  // a scroll
    return;
  }
  // Standing still, the man loses every life: the fade, then the result.
  if (which == 5) step_until(s, [&](Game& g) { return on_stage(g) && f.c().Timer3.Enabled; });
  if (which == 6) step_until(s, [&](Game& g) { return g.rt.on_view() == &g.form3; });
}

uint32_t start_clock(uint8_t b) {
  const uint32_t offset = static_cast<uint32_t>(b / 3) * 50;
  switch (b % 3) {
    case 0:
      return offset;
    case 1:
      return 0x80000000u - 6000 + offset;
    default:
      return 0u - 6000 + offset;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_sink = std::fopen("/dev/null", "w");
  std::string why;
  g_text = text::open_ttf_text(why);
  if (!g_sink || !g_text) {
    std::fprintf(stderr, "script fuzzer: cannot set up: %s\n", why.c_str());
    std::exit(1);
  }
  g_shot_path =
      (std::filesystem::temp_directory_path() / ("zappolo-fuzz-" + std::to_string(::getpid()) + ".png"))
          .string();
  std::atexit([] { std::remove(g_shot_path.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  sim::Session session(start_clock(data[1]), 0, g_sink, g_text.get());
  prepare(session, (data[0] & 0x7F) % 7, data[0] & 0x80);
  // The script is read through the runner's own line reader.
  std::FILE* in = fmemopen(const_cast<uint8_t*>(data + 2), size - 2, "r");
  if (!in) return 0;
  uint64_t spent = 0;
  int shots = 0;
  std::string line, error;
  while (spent <= kBudgetMs && sim::read_line(in, line) == sim::LineRead::line) {
    spent += bounded(line, shots);
    if (!session.run_line(line, error)) break;
  }
  std::fclose(in);
  return 0;
}
