// zappolo-bench: what one frame and one game step cost. `make bench` runs it;
// the figures recorded in the notes come from here, never from timed tests.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "forms/virtual_driver.h"
#include "game/screens/game.h"
#include "render/damage.h"
#include "render/renderer.h"
#include "text/ttf_text.h"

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

// One game step and the redraw of what it changed, as a live window paints:
// what the CPU of a playing game goes on, without the window system's share.
void paint_steps(benchmark::State& state, void (Run::*prepare)()) {
  auto run = std::make_unique<Run>();
  ((*run).*prepare)();
  forms::Screen* screen = run->game.rt.on_view();
  const int scale = static_cast<int>(state.range(0));
  render::Frame frame;
  render::DamageTracker damage;
  for (auto _ : state) {
    if (run->game.rt.on_view() != screen) {  // the man lost: start again
      state.PauseTiming();
      run = std::make_unique<Run>();
      ((*run).*prepare)();
      screen = run->game.rt.on_view();
      damage.forget();
      state.ResumeTiming();
    }
    run->driver.ticks(1);
    benchmark::DoNotOptimize(damage.repaint(*screen, scale, text(), frame));
  }
}
void BM_PaintStageStep(benchmark::State& s) { paint_steps(s, &Run::to_stage); }
void BM_PaintResultStep(benchmark::State& s) { paint_steps(s, &Run::to_result); }
BENCHMARK(BM_PaintStageStep)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintResultStep)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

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

// Gated ticks a second with nothing drawn, the way the sim and the soak run:
// each iteration asks for a batch, and the figure is items_per_second.

// The hard game with the man hidden in a stall: nine enemies walk past him
// for as long as the run lasts. The seed is the first whose opening stall is
// free.
std::unique_ptr<Run> hidden_in_stall() {
  for (uint32_t seed = 1;; ++seed) {
    auto run = std::make_unique<Run>();
    run->game.rt.key_down(forms::key::tab);  // the hard button
    run->game.rt.key_down(forms::key::space);
    run->game.rt.click(run->game.form1, {"Command1"});
    run->driver.ticks(1);
    run->driver.wait(300 + seed * 7);
    run->driver.ticks(20);
    run->game.rt.key_down(forms::key::x);  // into the stall
    run->driver.ticks(10);
    if (run->game.rt.on_view() == &run->game.form2 && run->game.form2.Act / 2 == 1) return run;
  }
}

void tick_batches(benchmark::State& state, uint64_t batch,
                  const std::function<std::unique_ptr<Run>()>& prepare,
                  const std::function<bool(Run&)>& still_there) {
  auto run = prepare();
  uint64_t done = 0;
  for (auto _ : state) {
    if (!still_there(*run)) {
      state.PauseTiming();
      run = prepare();
      state.ResumeTiming();
    }
    const uint64_t before = run->game.rt.gated_ticks();
    run->driver.ticks(batch);
    done += run->game.rt.gated_ticks() - before;
  }
  state.SetItemsProcessed(static_cast<int64_t>(done));
}

void BM_GatedTicksStage(benchmark::State& state) {
  tick_batches(state, 1000, hidden_in_stall, [](Run& r) { return r.game.form2.Act / 2 == 1; });
}
void BM_GatedTicksStory(benchmark::State& state) {
  tick_batches(
      state, 100,
      [] {
        auto run = std::make_unique<Run>();
        run->game.rt.key_down(forms::key::space);
        return run;
      },
      // The script lasts 441 ticks: start afresh before the blinds close it.
      [](Run& r) { return r.game.rt.gated_ticks() <= 300; });
}
void BM_GatedTicksResult(benchmark::State& state) {
  tick_batches(
      state, 1000,
      [] {
        auto run = std::make_unique<Run>();
        run->to_result();
        return run;
      },
      [](Run&) { return true; });
}
BENCHMARK(BM_GatedTicksStage);
BENCHMARK(BM_GatedTicksStory);
BENCHMARK(BM_GatedTicksResult);

}  // namespace

BENCHMARK_MAIN();
