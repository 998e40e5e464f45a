// The scene the frame benchmarks measure: the game started from its data, a few turns played.
#include "bench/morkvale/frame_scene.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/testing.h"

namespace morkvale_bench {

namespace {
constexpr int kWarmUpTurns = 12;
constexpr Uint32 kBeyondTurnGap = 501;
}  // namespace

bool FrameScene::Start(const char* dataDir) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (chdir(dataDir) != 0) return false;
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  platform::Configure(o);
  if (!game_.Start()) return false;
  // The player walks right for a while, then stands: a lived-in view.
  platform::PushButton(platform::kRight, true);
  for (int i = 0; i < kWarmUpTurns; ++i) FrameWithTurn();
  platform::PushButton(platform::kRight, false);
  FrameWithTurn();
  return true;
}

void FrameScene::FrameWithoutTurn() { game_.RunFrame(); }

void FrameScene::FrameWithTurn() {
  platform::AdvanceClock(kBeyondTurnGap);
  game_.RunFrame();
}

void FrameScene::Show() { game_.Show(); }

}  // namespace morkvale_bench
