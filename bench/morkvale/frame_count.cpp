// Runs game frames under callgrind with instrumentation only around the measured frames:
//   morkvale_frame_count turn|noturn FRAMES
// (see callgrind.sh, which divides the instruction count by the frames).
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/morkvale/frame_scene.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "turn") != 0 && std::strcmp(argv[1], "noturn") != 0)) {
    std::fprintf(stderr, "usage: morkvale_frame_count turn|noturn FRAMES\n");
    return 2;
  }
  const bool withTurn = std::strcmp(argv[1], "turn") == 0;
  const int frames = std::atoi(argv[2]);
  morkvale_bench::FrameScene scene;
  if (!scene.Start(MORKVALE_DATA_DIR)) return 1;
  CALLGRIND_ZERO_STATS;
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < frames; ++i) {
    if (withTurn) scene.FrameWithTurn();
    else scene.FrameWithoutTurn();
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  return 0;
}
