// Draws K frames of a level of the largest size, for instruction counts of DrawScene under callgrind.
#include <cstdio>
#include <cstdlib>

#include "quarn/scene.h"
#include "bench/quarn/scene_setup.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 20;
  if (frames <= 0 || !quarn_bench::OpenLargestLevel()) {
    std::fprintf(stderr, "usage: quarn_scene_count FRAMES (needs the game's data directory)\n");
    return 1;
  }
  for (int i = 0; i < frames; ++i) {
    SDL_FillRect(quarn::game.screen, nullptr, 0);
    quarn::DrawScene();
  }
  quarn_bench::CloseLevel();
  return 0;
}
