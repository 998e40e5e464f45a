// Draws K frames of a level of the largest size, for instruction counts of DrawScene under callgrind.
#include <cstdio>
#include <cstdlib>

#include "quarn/scene.h"
#include "bench/quarn/scene_setup.h"

#include <memory>

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 20;
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  if (frames <= 0 || !quarn_bench::OpenLargestLevel(game)) {
    std::fprintf(stderr, "usage: quarn_scene_count FRAMES (needs the game's data directory)\n");
    return 1;
  }
  for (int i = 0; i < frames; ++i) {
    SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
    quarn::DrawScene(game.SceneParts());
  }
  quarn_bench::CloseLevel(game);
  return 0;
}
