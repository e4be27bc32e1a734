// The bot of tests/unit/support/bot.h for the test bot.same_moves, which
// holds the Python bot (tests/bot/play.py) to it, so the two cannot part:
//
//   bot-moves easy|hard SEED TARGET BUDGET
//     plays through the runner's own command interpreter exactly as play.py
//     drives zappolo-sim, and prints the commands it sent, as play.py's --log
//     writes them;
//   bot-moves --states SEED COUNT
//     prints COUNT stage states, each as the runner's dump line, a tab and
//     the bot's move for it ("key N" or "none"): games on faster stages with
//     stray keys between the bot's, so that every rule of the bot is met.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "frontends/sim/script.h"
#include "play/state/state_line.h"
#include "tests/unit/support/bot.h"

namespace {

struct Driver {
  sim::Session& session;
  std::string error;

  void send(const std::string& line) {
    if (!session.run_line(line, error)) {
      std::fprintf(stderr, "bot-moves: %s: %s\n", line.c_str(), error.c_str());
      std::exit(1);
    }
    std::printf("%s\n", line.c_str());
  }
};

int states(uint32_t seed, long count) {
  std::mt19937 rng(seed);
  std::FILE* nowhere = std::fopen("/dev/null", "w");
  while (count > 0) {
    sim::Session session(0, static_cast<uint32_t>(rng()), nowhere);
    Game& g = session.game();
    std::string error;  // lines the game refuses change nothing: play on
    session.run_line(rng() % 2 ? "key 32" : "click Command1(1)", error);
    session.run_line("click Command1", error);
    session.run_line("ticks 1", error);
    session.run_line("wait 300", error);
    // Faster enemies than a first stage has: hiding pays there.
    g.m.Stage = static_cast<int16_t>(1 + rng() % 12);
    for (int tick = 0; tick < 3000 && count > 0 && !g.rt.ended() && g.rt.on_view() == &g.form2; ++tick) {
      if (g.form2.c().Timer1.Enabled) {
        const auto key = bot::bot_key(g);
        std::printf("%s\t%s\n", state::state_line(g, std::nullopt).c_str(),
                    key ? ("key " + std::to_string(*key)).c_str() : "none");
        --count;
        static constexpr int kStray[] = {forms::key::left, forms::key::right, forms::key::x, forms::key::z};
        const int move = rng() % 10 == 0 ? kStray[rng() % std::size(kStray)] : key.value_or(0);
        if (move) session.run_line("key " + std::to_string(move), error);
      }
      session.run_line("ticks 1", error);
    }
  }
  std::fclose(nowhere);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--states")
    return states(static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                  std::strtol(argv[3], nullptr, 10));
  if (argc != 5 || (std::string_view(argv[1]) != "easy" && std::string_view(argv[1]) != "hard")) {
    std::fprintf(stderr, "usage: bot-moves easy|hard SEED TARGET BUDGET\n");
    return 2;
  }
  const bool easy = std::string_view(argv[1]) == "easy";
  const auto seed = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  const long target = std::strtol(argv[3], nullptr, 10), budget = std::strtol(argv[4], nullptr, 10);
  std::FILE* nowhere = std::fopen("/dev/null", "w");
  sim::Session session(0, seed, nowhere);
  Driver d{session, {}};
  Game& g = session.game();
  d.send(easy ? "key 32" : "click Command1(1)");
  d.send("click Command1");  // Skip
  d.send("ticks 1");
  d.send("wait 300");  // the blinds hand over to the stage
  for (long ticks = 0; ticks < budget; ++ticks) {
    if (g.rt.ended() || g.rt.on_view() != &g.form2) break;
    if (g.m.Stage >= target && !g.form2.c().Timer4.Enabled) break;
    if (g.form2.c().Timer1.Enabled)
      if (const auto key = bot::bot_key(g)) d.send("key " + std::to_string(*key));
    d.send("ticks 1");
  }
  std::fclose(nowhere);
  return 0;
}
