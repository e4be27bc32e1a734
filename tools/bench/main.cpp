// zappolo-bench: what one frame and one game step cost. `make bench` runs it;
// the figures recorded in the notes come from here, never from timed tests.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "core/forms/virtual_driver.h"
#include "core/render/renderer.h"
#include "platform/text/ttf_text.h"
#include "screens/game.h"

namespace {

// A run on a virtual clock, brought to one of the four screens.
struct Run {
  forms::VirtualClock clock;
  Game game{clock, 7};
  forms::VirtualDriver driver{clock, game.rt};

  Run() { game.start(); }
  void to_story() {
    game.rt.key_down(forms::key::space);
    driver.ticks(300);
  }
  void to_stage() {
    game.rt.key_down(forms::key::space);
    game.rt.click(game.form1, {"Command1"});
    driver.ticks(1);
    driver.wait(300);
    driver.ticks(20);  // past the opening scroll: enemies on screen
  }
  void to_result() {
    game.m.Score = 123456;
    game.rt.Unload(game.form4);
    game.rt.Show(game.form3);
    driver.ticks(30);
  }
};

render::TextRasterizer& text() {
  static std::unique_ptr<render::TextRasterizer> t = [] {
    std::string error;
    auto r = text::open_ttf_text(error);
    if (!r) {
      std::fprintf(stderr, "zappolo-bench: %s\n", error.c_str());
      std::exit(1);
    }
    return r;
  }();
  return *t;
}

void render_screen(benchmark::State& state, void (Run::*prepare)()) {
  Run run;
  if (prepare) (run.*prepare)();
  forms::Screen* screen = run.game.rt.on_view();
  render::Frame frame;
  for (auto _ : state) {
    render::render_screen(*screen, static_cast<int>(state.range(0)), text(), frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}

void BM_RenderTitle(benchmark::State& s) { render_screen(s, nullptr); }
void BM_RenderStory(benchmark::State& s) { render_screen(s, &Run::to_story); }
void BM_RenderStage(benchmark::State& s) { render_screen(s, &Run::to_stage); }
void BM_RenderResult(benchmark::State& s) { render_screen(s, &Run::to_result); }
BENCHMARK(BM_RenderTitle)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderStory)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderStage)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderResult)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// One gated step of the stage's main loop with nine enemies in play.
void BM_StageStep(benchmark::State& state) {
  auto run = std::make_unique<Run>();
  run->game.rt.key_down(forms::key::tab);
  run->to_stage();
  for (auto _ : state) {
    if (run->game.rt.on_view() != &run->game.form2) {  // the man lost: start again
      state.PauseTiming();
      run = std::make_unique<Run>();
      run->to_stage();
      state.ResumeTiming();
    }
    run->driver.ticks(1);
  }
}
BENCHMARK(BM_StageStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
