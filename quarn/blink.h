// The blinking lines of the intro, the caught screen and the credits page: shown for 39 frames of
// every 81.
#pragma once

#include <cstdint>

namespace quarn {

constexpr int32_t kBlinkShown = 39;
constexpr int32_t kBlinkCycle = 80;

// Counts one frame of a blink; true while the line is in its shown part.
inline bool AdvanceBlink(int32_t& counter) {
  counter += 1;
  const bool shown = counter <= kBlinkShown;
  if (counter > kBlinkCycle) counter = 0;
  return shown;
}

}  // namespace quarn
