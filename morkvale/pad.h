// The control pads as the game reads them: up to four pad records, pad 0 from the console's own
// stick and buttons (joined by the first external pad when there is one), pads 1..3 from
// further external pads.
#pragma once

#include <cstdint>

namespace platform {
struct Pad;
}

namespace morkvale {

constexpr int kPads = 4;
constexpr int kPadSlots = 12;
constexpr int kPadSlotsUsed = 10;
constexpr int kPadNameSize = 256;
constexpr uint8_t kNoDirection = 255;
// Directions: 0 up, 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left.
constexpr uint8_t kDirectionUp = 0;
constexpr uint8_t kDirectionDown = 4;
constexpr int kDirections = 8;
// Button slots of pad 0 from the console: A, X, B, Y, L, R, volume down, volume up, START, SELECT.
constexpr int kSlotA = 0;
constexpr int kSlotStart = 8;

struct PadRecord {
  uint8_t direction = kNoDirection;        // a direction above, or kNoDirection
  uint8_t directionChange = kNoDirection;  // the new direction when it changed in this update
  uint8_t button[kPadSlots] = {};          // 1 while held
  uint8_t pressed[kPadSlots] = {};         // 1 in the update in which it went down
  uint8_t previous[kPadSlots] = {};
  char name[kPadNameSize] = {};            // the joystick's name as SDL reports it
};

class Pads {
 public:
  // Opens the console's pad and the external ones; call once SDL runs.
  void Open();
  // Reads every control into the pad records.
  void Update();
  const PadRecord& operator[](int pad) const { return pads_[pad]; }
  int ExternalCount() const { return externalCount_; }

 private:
  PadRecord pads_[kPads];
  platform::Pad* console_ = nullptr;
  platform::Pad* external_[kPads] = {};
  int externalCount_ = 0;
};

}  // namespace morkvale
