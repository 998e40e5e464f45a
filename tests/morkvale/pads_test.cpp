// The pad records: the console's own buttons and stick, external pads, the direction override,
// direction changes and presses.
#include <gtest/gtest.h>

#include "tests/morkvale/fixture.h"
#include "morkvale/globalvar.h"
#include "morkvale/platform.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace mv = morkvale;
using morkvale_test::Press;
using morkvale_test::StartPlatform;

namespace {
// Axis values span the signed 16-bit range, so the negative end reaches one further than the
// positive.
constexpr int kAxisMax = 32767;
constexpr int kAxisMin = -32768;
}

TEST(MorkvalePads, ConsoleAloneGivesItsButtonsAndStick) {
  StartPlatform();
  EXPECT_EQ(mv::Platform_Gamepads, 0);
  struct Slot { int button; int slot; };
  // Slot numbers follow this table's order, not the order of the button constants: X takes slot 1
  // and B slot 2.
  const Slot slots[] = {{platform::kA, 0}, {platform::kX, 1}, {platform::kB, 2}, {platform::kY, 3},
                        {platform::kL, 4}, {platform::kR, 5}, {platform::kVolDown, 6},
                        {platform::kVolUp, 7}, {platform::kStart, 8}, {platform::kSelect, 9}};
  for (const Slot& s : slots) {
    Press(s.button, true);
    // Checking every used slot, not just the expected one, also catches a button that sets a
    // second slot.
    for (int k = 0; k < mv::kPadSlotsUsed; ++k)
      EXPECT_EQ(mv::controlpad[0].button[k], k == s.slot ? 1 : 0) << "button " << s.button << " slot " << k;
    EXPECT_EQ(mv::controlpad[0].direction, mv::kNoDirection);
    // Without this release the next button would find two slots set and fail the loop above.
    Press(s.button, false);
    EXPECT_EQ(mv::controlpad[0].button[s.slot], 0);
  }
  struct Stick { int button; int direction; };
  // Directions run clockwise from 0 for up to 7 for up-left, with the diagonals on odd numbers.
  const Stick sticks[] = {{platform::kUp, 0}, {platform::kUpRight, 1}, {platform::kRight, 2},
                          {platform::kDownRight, 3}, {platform::kDown, 4}, {platform::kDownLeft, 5},
                          {platform::kLeft, 6}, {platform::kUpLeft, 7}};
  for (const Stick& s : sticks) {
    Press(s.button, true);
    EXPECT_EQ(mv::controlpad[0].direction, s.direction) << s.button;
    EXPECT_EQ(mv::controlpad[0].directionchange, s.direction) << s.button;
    Press(s.button, false);
    EXPECT_EQ(mv::controlpad[0].direction, mv::kNoDirection);
    // Returning to the centre leaves both fields at kNoDirection, so directionchange alone cannot
    // tell a release from an unchanged stick.
    EXPECT_EQ(mv::controlpad[0].directionchange, mv::kNoDirection);
  }
  // Of several held directions the highest number wins.
  Press(platform::kUpLeft, true);
  // Right (2) is pressed last while up-left (7) is still held, so a rule favouring the newest
  // press would give 2 here.
  Press(platform::kRight, true);
  EXPECT_EQ(mv::controlpad[0].direction, 7);
}

TEST(MorkvalePads, PressedOnlyInTheFirstUpdate) {
  StartPlatform();
  Press(platform::kA, true);
  EXPECT_EQ(mv::controlpad[0].pressed[0], 1);
  // A stays held through these updates: button keeps reporting it while pressed drops back to 0.
  for (int frame = 0; frame < 3; ++frame) {
    mv::Platform_ControlPadUpdate();
    EXPECT_EQ(mv::controlpad[0].button[0], 1);
    EXPECT_EQ(mv::controlpad[0].pressed[0], 0);
  }
  Press(platform::kRight, true);
  EXPECT_EQ(mv::controlpad[0].directionchange, 2);
  mv::Platform_ControlPadUpdate();
  EXPECT_EQ(mv::controlpad[0].direction, 2);
  EXPECT_EQ(mv::controlpad[0].directionchange, mv::kNoDirection);  // held, not changed
  // The release must be read before A goes down again, or the second press would look like one
  // long hold.
  Press(platform::kA, false);
  Press(platform::kA, true);
  EXPECT_EQ(mv::controlpad[0].pressed[0], 1);  // a new press after a release counts again
}

TEST(MorkvalePads, ExternalPadStickZonesAndButtons) {
  StartPlatform(1);
  ASSERT_EQ(mv::Platform_Gamepads, 1);
  struct Zone { int x, y, direction; };
  // Negative y is up. An axis counts only beyond 7000 either way: 7000 and -7000 together still
  // give 255, no direction, while 7001 gives right and -7001 up.
  const Zone zones[] = {
      {0, 0, 255}, {kAxisMin, kAxisMin, 7}, {0, kAxisMin, 0}, {kAxisMax, kAxisMin, 1},
      {kAxisMax, 0, 2}, {kAxisMax, kAxisMax, 3}, {0, kAxisMax, 4}, {kAxisMin, kAxisMax, 5},
      {kAxisMin, 0, 6}, {7000, -7000, 255}, {7001, 0, 2}, {0, -7001, 0},
  };
  for (const Zone& z : zones) {
    // Both axes are set for each zone, so nothing carries over from the one before.
    platform::SetVirtualAxis(1, 0, z.x);
    platform::SetVirtualAxis(1, 1, z.y);
    mv::Platform_ControlPadUpdate();
    EXPECT_EQ(mv::controlpad[0].direction, z.direction) << z.x << "," << z.y;
  }
  // An external button's index is its slot: button 3 shows up in slot 3.
  platform::SetVirtualButton(1, 3, true);
  mv::Platform_ControlPadUpdate();
  EXPECT_EQ(mv::controlpad[0].button[3], 1);
  EXPECT_EQ(mv::controlpad[0].pressed[3], 1);
  // The console's buttons join the external pad's in pad 0.
  Press(platform::kSelect, true);
  // Button 3 is still held on the external pad, so slot 3 shows that the console's input adds to
  // it and does not replace it.
  EXPECT_EQ(mv::controlpad[0].button[3], 1);
  EXPECT_EQ(mv::controlpad[0].button[9], 1);
}

TEST(MorkvalePads, ConsoleStickOverridesExternalStick) {
  StartPlatform(2);
  ASSERT_EQ(mv::Platform_Gamepads, 2);
  platform::SetVirtualAxis(1, 0, kAxisMax);  // pad 0 from the first external pad: right
  platform::SetVirtualAxis(2, 1, kAxisMax);  // pad 1 from the second: down
  mv::Platform_ControlPadUpdate();
  EXPECT_EQ(mv::controlpad[0].direction, 2);
  EXPECT_EQ(mv::controlpad[1].direction, 4);
  Press(platform::kUpLeft, true);
  EXPECT_EQ(mv::controlpad[0].direction, 7);
  EXPECT_EQ(mv::controlpad[0].directionchange, 7);
  EXPECT_EQ(mv::controlpad[1].direction, 4);  // the console's stick only steers pad 0
  // The external stick was never moved back, so its right (2) returns once the console's stick is
  // let go.
  Press(platform::kUpLeft, false);
  EXPECT_EQ(mv::controlpad[0].direction, 2);
}
