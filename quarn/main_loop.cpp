// The screen loop: the frame's work (clear, poll, the current screen's step), pace to 16 ms, show
// the frame.
#include "quarn/main_loop.h"

#include <cstdint>

#include "quarn/game.h"

namespace quarn {

Uint32 FrameDelay(Uint32 frameStart, Uint32 now) {
  // Wide enough that no elapsed time can overflow the subtraction.
  const int64_t wait = kFramePeriodMs - static_cast<int64_t>(static_cast<int32_t>(now - frameStart));
  if (wait == 0) return 1;
  // Kept on purpose: a negative wait read as unsigned is huge, so an overrun frame waits not at all.
  if (static_cast<Uint32>(wait) <= kLongestWaitMs) return static_cast<Uint32>(wait);
  return 0;
}

void Game::Run() {
  Uint32 frameStart = platform::Ticks();
  while (!exitRequested_ && !platform::QuitRequested()) {
    Frame();
    const Uint32 delay = FrameDelay(frameStart, platform::Ticks());
    if (delay > 0) platform::Delay(delay);
    frameStart = platform::Ticks();
    platform::Flip(display_.screen);
  }
}

}  // namespace quarn
