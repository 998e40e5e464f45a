// Time to generate one level of the largest size (N = 99), through the whole level cycle.
#include <benchmark/benchmark.h>

#include <memory>

#include "quarn/level_setup.h"
#include "quarn/pictures.h"
#include "quarn/quarn_game.h"

namespace {

constexpr int kLargestMaze = 99;

void BM_GenerateLevelN99(benchmark::State& state) {
  auto owned = std::make_unique<quarn::QuarnGame>();
  quarn::QuarnGame& game = *owned;
  game.random.Seed(1);
  int level = 0;
  for (auto _ : state) {
    game.world.level.levelInCycle = level % quarn::kBonusLevel + 1;
    quarn::GenerateLevel(game, kLargestMaze);
    benchmark::DoNotOptimize(game.world.drawList.data());
    ++level;
  }
  quarn::FreeGraphics(game.pictures, game.walls);
}
BENCHMARK(BM_GenerateLevelN99)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
