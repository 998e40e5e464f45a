// Google Benchmark timings of one game frame, with and without a server turn, and of drawing.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/morkvale/frame_scene.h"

// Starts one scene, registers three benchmarks that drive it, then runs them. The lambdas hold the
// scene by reference, so it has to live until the run is over, which being a local of main
// ensures. The scene starts before the library parses its flags, so a failed start exits with 1
// whatever the arguments.
int main(int argc, char** argv) {
  morkvale_bench::FrameScene scene;
  if (!scene.Start(MORKVALE_DATA_DIR)) {
    std::fprintf(stderr, "morkvale_bench: cannot start from %s\n", MORKVALE_DATA_DIR);
    return 1;
  }
  benchmark::RegisterBenchmark("FrameWithoutTurn", [&scene](benchmark::State& state) {
    for (auto _ : state) scene.FrameWithoutTurn();
  });
  benchmark::RegisterBenchmark("FrameWithTurn", [&scene](benchmark::State& state) {
    for (auto _ : state) scene.FrameWithTurn();
  });
  benchmark::RegisterBenchmark("DrawAndShow", [&scene](benchmark::State& state) {
    for (auto _ : state) scene.Show();
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
