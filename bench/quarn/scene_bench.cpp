// Time to draw one game frame (DrawScene) in a level of the largest size, N = 99.
#include <benchmark/benchmark.h>

#include "quarn/scene.h"
#include "bench/quarn/scene_setup.h"

namespace {

void BM_DrawSceneN99(benchmark::State& state) {
  if (!quarn_bench::OpenLargestLevel()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    SDL_FillRect(quarn::game.screen, nullptr, 0);
    quarn::DrawScene();
    benchmark::ClobberMemory();
  }
  state.counters["drawList"] = static_cast<double>(quarn::game.drawList.size());
  quarn_bench::CloseLevel();
}
BENCHMARK(BM_DrawSceneN99)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
