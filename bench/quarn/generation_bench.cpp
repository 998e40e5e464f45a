// Time to generate one level of the largest size (N = 99), through the whole level cycle.
#include <benchmark/benchmark.h>

#include <memory>

#include "quarn/game.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"

namespace {

constexpr int kLargestMaze = 99;

void BM_GenerateLevelN99(benchmark::State& state) {
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  game.GetRandom().Seed(1);
  int level = 0;
  for (auto _ : state) {
    game.GetWorld().level.levelInCycle = level % quarn::kBonusLevel + 1;
    quarn::GenerateLevel(game.Levels(), kLargestMaze);
    benchmark::DoNotOptimize(game.GetWorld().drawList.data());
    ++level;
  }
  quarn::FreeGraphics(game.GetPictures(), game.GetWalls());
}
BENCHMARK(BM_GenerateLevelN99)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
