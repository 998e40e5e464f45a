// Moving a walker: one step in its direction and the next picture of its walking animation.
#pragma once

#include "quarn/level.h"

namespace quarn {

constexpr float kWalkFrameStep = 0.25f;  // a cell takes 8 steps, so the frame moves 2.0 per cell
constexpr float kWalkFrameFirst = 1.0f;
constexpr float kWalkFrameEnd = 5.0f;
// The frames at which a walker's two footsteps sound, once per cell each in turn.
constexpr float kFirstStepSoundFrame = 1.0f;
constexpr float kSecondStepSoundFrame = 3.0f;

inline void StepWalker(Walker& w) {
  switch (w.direction) {
    case PlusY: w.y += kStepPixels; break;
    case MinusX: w.x -= kStepPixels; break;
    case MinusY: w.y -= kStepPixels; break;
    case PlusX: w.x += kStepPixels; break;
  }
}

// Frames 1.0 up to below 5.0, round and round.
inline void AdvanceWalkFrame(Walker& w) {
  w.frame += kWalkFrameStep;
  if (w.frame >= kWalkFrameEnd) w.frame = kWalkFrameFirst;
}

}  // namespace quarn
