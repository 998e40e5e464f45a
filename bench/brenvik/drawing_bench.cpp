// Wall-clock timings of brenvik's frames: the world view, a duel frame, a line of text and the
// category rule over the whole deck.
#include <benchmark/benchmark.h>

#include "bench/brenvik/scene.h"

using namespace brenvik;  // the game under test

namespace {

// Times drawing and card comparison on one scene, built on the first call and shared by the
// benchmarks after that. Each benchmark fetches it before its timed loop, which keeps the game's
// start-up out of the figures. If the scene is not ok, the benchmark reports an error and leaves
// without drawing or comparing.
brenvik_bench::Scene& TheScene() {
  static brenvik_bench::Scene scene;
  return scene;
}

void BM_DrawWorld(benchmark::State& state) {
  auto& scene = TheScene();
  if (!scene.ok) return state.SkipWithError("the game could not start");
  for (auto _ : state) scene.game.World().Draw();
}
BENCHMARK(BM_DrawWorld);

void BM_DrawDuelFrame(benchmark::State& state) {
  auto& scene = TheScene();
  if (!scene.ok) return state.SkipWithError("the game could not start");
  for (auto _ : state) brenvik_bench::DrawDuelFrame(scene);
}
BENCHMARK(BM_DrawDuelFrame);

void BM_DrawTextLine(benchmark::State& state) {
  auto& scene = TheScene();
  if (!scene.ok) return state.SkipWithError("the game could not start");
  for (auto _ : state) scene.game.Display().DrawText(12, 200, "Do you want to play against me?");
}
BENCHMARK(BM_DrawTextLine);

// One iteration makes 6 * 32 * 32 = 6144 comparisons, so divide the reported time by that to get
// the cost of one.
void BM_CompareWholeDeck(benchmark::State& state) {
  auto& scene = TheScene();
  if (!scene.ok) return state.SkipWithError("the game could not start");
  for (auto _ : state) {
    int wins = 0;
    for (int category = 1; category <= 6; ++category) {
      for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) wins += scene.deck->CompareCards(category, a, b);
      }
    }
    // Handing over the sum keeps the compiler from dropping the comparisons as unused work.
    benchmark::DoNotOptimize(wins);
  }
}
BENCHMARK(BM_CompareWholeDeck);

}  // namespace

BENCHMARK_MAIN();
