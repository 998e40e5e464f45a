// Generates K levels of the largest size (N = 99) and nothing else, so that callgrind can count
// the instructions of GenerateLevel (see callgrind.sh).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "quarn/game.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"

constexpr int kLargestMaze = 99;

int main(int argc, char** argv) {
  const int levels = argc > 1 ? std::atoi(argv[1]) : 20;
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  game.GetRandom().Seed(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u);
  long walls = 0;
  for (int i = 0; i < levels; ++i) {
    game.GetWorld().level.levelInCycle = i % quarn::kBonusLevel + 1;
    quarn::GenerateLevel(game.Levels(), kLargestMaze);
    walls += static_cast<long>(game.GetWorld().drawList.size());
  }
  quarn::FreeGraphics(game.GetPictures(), game.GetWalls());
  std::printf("%d levels of N = 99, %ld draw objects in all\n", levels, walls);
  return 0;
}
