// Time to generate one level of the largest size (N = 99), through the whole level cycle.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "quarn/maze_generator.h"
#include "quarn/pictures.h"
#include "quarn/quarn_game.h"

namespace {

void BM_GenerateLevelN99(benchmark::State& state) {
  auto owned = std::make_unique<quarn::QuarnGame>();
  quarn::QuarnGame& game = *owned;
  game.forcedMazeSize = 99;
  std::srand(1);
  int level = 0;
  for (auto _ : state) {
    game.level.levelInCycle = level % quarn::kBonusLevel + 1;
    quarn::GenerateLevel(game);
    benchmark::DoNotOptimize(game.drawList.data());
    ++level;
  }
  quarn::FreeGraphics(game);
}
BENCHMARK(BM_GenerateLevelN99)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
