// The seven screens, and the input a frame hands the current one: the loop polls the events once
// and each screen reads the presses it cares about, or the pad's held buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace quarn {

enum ScreenState : int32_t {
  Intro = 0,
  Menu = 1,
  Pause = 2,
  Play = 3,
  Caught = 4,
  NameEntry = 5,
  Credits = 6,
};

// One frame's input: the buttons pressed since the last frame, in the order they came, and the
// pad whose held buttons the play and pause screens read.
struct FrameInput {
  std::vector<int> presses;
  platform::Pad* pad = nullptr;
};

// Empties the event queue into `input.presses` (kept from frame to frame: no allocation once it
// has grown).
void PollFrameInput(FrameInput& input);

// The four face buttons (12 to 15) confirm or leave on every screen.
inline bool IsFaceButton(int button) { return button >= platform::kA && button <= platform::kY; }
// On the screens where START means nothing of its own (intro, menu, credits, caught, name entry)
// it confirms as the face buttons do: Return, which plays it on a PC, is what a player presses.
inline bool IsConfirmButton(int button) { return IsFaceButton(button) || button == platform::kStart; }

// Whether a confirming button was pressed this frame (a button held from an earlier screen is no
// press).
bool ConfirmPressed(const FrameInput& input);

}  // namespace quarn
