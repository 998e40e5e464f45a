// The play, pause and caught screens: walking, the Minotaur, items, the door, the bonus clock.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "platform/platform.h"
#include "quarn/labyrinth.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"
#include "quarn/scene.h"
#include "quarn/score_record.h"
#include "quarn/screens.h"

namespace quarn {

constexpr int kNearPixels = 14;      // a thing is taken within this distance on both axes
constexpr int kVolumeStep = 5;
constexpr int kVolumeBarFrames = 60;  // about a second of 16 ms frames
constexpr int kMinimapButton = 15;

// The play screen's variables.
struct PlayState {
  int32_t startLatch = 0;  // START pauses only once it has been let go
  Uint32 lastHeartbeat = 0;
  int32_t volumeBarFrames = 0;  // play frames the volume bar stays on the screen
};

// What play uses: its state, the pad whose held buttons walk, the level setup (the labyrinth, the
// sounds and the next level), the game view, the running result, the bonus clock and the volume.
struct PlayParts {
  PlayState& play;
  platform::Pad* pad;
  const LevelSetup& levels;
  const Scene& scene;
  ScoreRecord& record;
  BonusClock& bonus;
  int& volume;
};

// One frame of play; the screen that follows (the pause, or the catch).
ScreenState PlayFrame(const PlayParts& parts);

// One frame of the pause, whose START waits for its release in `startLatch`: back to play (the
// bonus clock goes on from where it stopped) or, with SELECT, to the menu.
ScreenState PauseFrame(int32_t& startLatch, platform::Pad* pad, BonusClock& bonus, const Scene& scene,
                       const ScoreRecord& record);

// One frame of the catch: the player fades, a press leaves for the name entry when the result
// enters the table, else for the menu. Its line blinks with `blink`.
ScreenState CaughtFrame(int32_t& blink, const Records& records, const Scene& scene, const FrameInput& input);

// The pause screen's picture: the frozen scene, the result so far and its treasures.
void DrawPausePanel(const Scene& scene, const ScoreRecord& record);

// The volume of the Minotaur's steps for a Chebyshev distance in pixels.
int MinotaurStepVolume(int volume, int distance);
// The heartbeat interval in milliseconds for a distance in pixels to the key.
unsigned HeartbeatInterval(double distance);

}  // namespace quarn
