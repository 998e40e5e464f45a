// The screen loop: clear, run the current screen's handler, pace to 16 ms, show the frame.
#pragma once

#include <SDL/SDL.h>

namespace quarn {

struct QuarnGame;

constexpr int kFramePeriodMs = 16;
constexpr Uint32 kLongestWaitMs = 99;

// The wait after a frame's work, for a frame that started at `frameStart` and whose work ended
// at `now`: the rest of the 16 ms; 1 ms when exactly nothing is left; none after an overrun.
Uint32 FrameDelay(Uint32 frameStart, Uint32 now);

// Runs frames until the exit item is chosen or the desktop asks to quit.
void RunMainLoop(QuarnGame& game);

}  // namespace quarn
