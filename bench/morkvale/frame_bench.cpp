// Google Benchmark timings of one game frame, with and without a server turn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/morkvale/frame_scene.h"
#include "morkvale/gameclient.h"
#include "morkvale/gameserver.h"
#include "morkvale/render.h"

namespace {

void BM_FrameWithoutTurn(benchmark::State& state) {
  for (auto _ : state) morkvale_bench::FrameWithoutTurn();
}
BENCHMARK(BM_FrameWithoutTurn);

void BM_FrameWithTurn(benchmark::State& state) {
  for (auto _ : state) morkvale_bench::FrameWithTurn();
}
BENCHMARK(BM_FrameWithTurn);

void BM_RenderConsole(benchmark::State& state) {
  for (auto _ : state) morkvale::RenderConsole();
}
BENCHMARK(BM_RenderConsole);

void BM_ServerTurn(benchmark::State& state) {
  for (auto _ : state) morkvale::ProcGameServer();
}
BENCHMARK(BM_ServerTurn);

void BM_ClientFrame(benchmark::State& state) {
  for (auto _ : state) morkvale::ProcClient();
}
BENCHMARK(BM_ClientFrame);

}  // namespace

int main(int argc, char** argv) {
  if (!morkvale_bench::StartScene(MORKVALE_DATA_DIR)) {
    std::fprintf(stderr, "morkvale_bench: cannot start from %s\n", MORKVALE_DATA_DIR);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
