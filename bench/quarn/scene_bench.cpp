// Time to draw one game frame (DrawScene) in a level of the largest size, N = 99.
#include <benchmark/benchmark.h>

#include "quarn/scene.h"
#include "bench/quarn/scene_setup.h"

#include <memory>

namespace {

void BM_DrawSceneN99(benchmark::State& state) {
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  if (!quarn_bench::OpenLargestLevel(game)) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
    quarn::DrawScene(game.SceneParts());
    benchmark::ClobberMemory();
  }
  state.counters["drawList"] = static_cast<double>(game.GetWorld().drawList.size());
  quarn_bench::CloseLevel(game);
}
BENCHMARK(BM_DrawSceneN99)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
