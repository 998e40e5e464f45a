// The screen loop's pace: a frame every 16 ms.
#pragma once

#include <SDL/SDL.h>

namespace quarn {

constexpr int kFramePeriodMs = 16;
constexpr Uint32 kLongestWaitMs = 99;

// The wait after a frame's work, for a frame that started at `frameStart` and whose work ended
// at `now`: the rest of the 16 ms; 1 ms when exactly nothing is left; none after an overrun.
Uint32 FrameDelay(Uint32 frameStart, Uint32 now);

}  // namespace quarn
