// The control pads: the console's stick and buttons, external pads' sticks and buttons, which
// direction wins, and presses.
#include "morkvale/pad.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace morkvale {

namespace {

constexpr int kAxisDeadZone = 7000;

// Button slot s of an external pad reads that pad's button kExternalButton[s].
constexpr int kExternalButton[kPadSlots] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The console's stick: direction j is held when button kConsoleStick[j] is held.
constexpr int kConsoleStick[kDirections] = {
    platform::kUp,   platform::kUpRight, platform::kRight, platform::kDownRight,
    platform::kDown, platform::kDownLeft, platform::kLeft, platform::kUpLeft,
};
// The console's buttons for slots 0..9.
constexpr int kConsoleButton[kPadSlotsUsed] = {
    platform::kA, platform::kX, platform::kB,       platform::kY,     platform::kL,
    platform::kR, platform::kVolDown, platform::kVolUp, platform::kStart, platform::kSelect,
};
// Direction from an external stick's axis zones, indexed zone(y) x 3 + zone(x).
constexpr uint8_t kZoneDirection[9] = {7, 0, 1, 6, kNoDirection, 2, 5, 4, 3};

void CopyName(char* to, const char* from) { std::snprintf(to, kPadNameSize, "%s", from ? from : ""); }

int AxisZone(int value) {
  if (value < -kAxisDeadZone) return 0;
  if (value > kAxisDeadZone) return 2;
  return 1;
}

void ReadExternalPad(PadRecord& pad, platform::Pad* joystick) {
  const int zx = AxisZone(platform::PadAxis(joystick, 0));
  const int zy = AxisZone(platform::PadAxis(joystick, 1));
  pad.direction = kZoneDirection[zy * 3 + zx];
  for (int s = 0; s < kPadSlotsUsed; ++s) pad.button[s] = platform::PadButton(joystick, kExternalButton[s]) ? 1 : 0;
}

}  // namespace

void Pads::Open() {
  const int n = platform::PadCount();
  console_ = platform::OpenPad(0);
  CopyName(pads_[0].name, platform::PadName(0));
  // The first external pad plays pad 0 together with the console, and names it.
  for (int k = 0; k < kPads && k + 1 < n; ++k) {
    external_[k] = platform::OpenPad(k + 1);
    CopyName(pads_[k].name, platform::PadName(k + 1));
  }
  externalCount_ = n > 0 ? n - 1 : 0;
}

void Pads::Update() {
  platform::UpdatePads();
  uint8_t before[kPads];
  for (int p = 0; p < kPads; ++p) {
    before[p] = pads_[p].direction;
    std::memset(pads_[p].button, 0, kPadSlotsUsed);
  }
  pads_[0].direction = kNoDirection;
  for (int k = 0; k < kPads && k < externalCount_; ++k) ReadExternalPad(pads_[k], external_[k]);
  for (int s = 0; s < kPadSlotsUsed; ++s)
    pads_[0].button[s] |= platform::PadButton(console_, kConsoleButton[s]) ? 1 : 0;
  // The console's stick overrides an external stick; of several held directions the highest wins.
  for (int j = 0; j < kDirections; ++j)
    if (platform::PadButton(console_, kConsoleStick[j])) pads_[0].direction = static_cast<uint8_t>(j);
  for (int p = 0; p < kPads; ++p) {
    PadRecord& pad = pads_[p];
    pad.directionChange = pad.direction == before[p] ? kNoDirection : pad.direction;
    for (int s = 0; s < kPadSlotsUsed; ++s) {
      pad.pressed[s] = (pad.previous[s] == 0 && pad.button[s] == 1) ? 1 : 0;
      pad.previous[s] = pad.button[s];
    }
  }
}

}  // namespace morkvale
