// The virtual clock: waits return at once and move it; flips can move it by a fixed step.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

// Checks the clock that Configure sets up when virtualClock is on. Time then moves only through
// calls: Delay and AdvanceClock add their argument, and Flip adds frameStepMs. Each test calls
// Configure first, so it starts from zero whatever ran before.
TEST(VirtualClock, WaitsMoveTheClockAtOnce) {
  platform::Options o;
  o.virtualClock = true;
  platform::Configure(o);
  EXPECT_EQ(platform::Ticks(), 0u);
  platform::Delay(16);
  EXPECT_EQ(platform::Ticks(), 16u);
  platform::Delay(1000 * 60 * 60);  // an hour passes in no time
  EXPECT_EQ(platform::Ticks(), 16u + 3600000u);
  platform::AdvanceClock(4);
  EXPECT_EQ(platform::Ticks(), 3600020u);
}

TEST(VirtualClock, AZeroWaitStillLetsTimePass) {
  platform::Options o;
  o.virtualClock = true;
  platform::Configure(o);
  const Uint32 start = platform::Ticks();
  // Each zero wait must count as one millisecond, so five spins pass five. The cap of 100 ends the
  // loop if the clock stands still.
  int spins = 0;
  while (platform::Ticks() - start < 5 && spins < 100) platform::Delay(0), ++spins;
  EXPECT_EQ(spins, 5);
}

TEST(VirtualClock, EachFlipAdvancesByTheFrameStep) {
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  o.frameStepMs = 7;
  platform::Configure(o);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  SDL_Surface* screen = platform::SetVideoMode(320, 240, 8, SDL_HWSURFACE);
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < 3; ++i) platform::Flip(screen);
  // Three flips of 7 ms make 21, so opening the screen adds no time.
  EXPECT_EQ(platform::Ticks(), 21u);
  EXPECT_EQ(platform::FramesShown(), 3);
  platform::Quit();
}

TEST(VirtualClock, ConfigureStartsTheClockAgain) {
  platform::Options o;
  o.virtualClock = true;
  platform::Configure(o);
  platform::Delay(500);
  platform::Configure(o);
  EXPECT_EQ(platform::Ticks(), 0u);
}

}  // namespace
