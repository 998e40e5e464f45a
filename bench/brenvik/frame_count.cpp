// Draws a fixed number of world frames and duel frames, for counting instructions per frame
// under callgrind (see callgrind.sh).
#include <cstdio>
#include <cstdlib>

#include "bench/brenvik/scene.h"

using namespace brenvik;  // the game under test

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
  brenvik_bench::Scene scene;
  if (!scene.ok) {
    std::fprintf(stderr, "brenvik_frame_count: the game could not start\n");
    return 1;
  }
  for (int i = 0; i < frames; ++i) scene.game.World().Draw();
  for (int i = 0; i < frames; ++i) brenvik_bench::DrawDuelFrame(scene);
  std::printf("%d world frames and %d duel frames drawn\n", frames, frames);
  return 0;
}
