// The play, pause and caught screens: walking, the Minotaur, items, the door, the bonus clock.
#pragma once

namespace quarn {

struct QuarnGame;

constexpr int kNearPixels = 14;      // a thing is taken within this distance on both axes
constexpr int kVolumeStep = 5;
constexpr int kVolumeBarFrames = 60;  // about a second of 16 ms frames
constexpr int kMinimapButton = 15;

// The pause screen's picture: the frozen scene, the result so far and its treasures.
void DrawPausePanel(QuarnGame& game);

// The volume of the Minotaur's steps for a Chebyshev distance in pixels.
int MinotaurStepVolume(int volume, int distance);
// The heartbeat interval in milliseconds for a distance in pixels to the key.
unsigned HeartbeatInterval(double distance);

}  // namespace quarn
