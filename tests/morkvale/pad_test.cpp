// The pad records: the console's own buttons and stick, external pads, the direction override,
// direction changes and presses.
#include <gtest/gtest.h>

#include "morkvale/pad.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;

namespace {

constexpr int kAxisMax = 32767;
constexpr int kAxisMin = -32768;

// The pads of a headless platform with `external` virtual external pads.
class MorkvalePads : public ::testing::Test {
 protected:
  void Open(int external) {
    morkvale_test::ConfigureHeadless(0, external);
    ASSERT_TRUE(platform::Start(platform::Sound::Optional));
    pads.Open();
  }
  void TearDown() override { platform::Quit(); }
  // Holds or releases a console button and reads the pads, as one frame's input.
  void Press(int button, bool down) {
    platform::PushButton(button, down);
    pads.Update();
  }
  const mv::PadRecord& Pad0() const { return pads[0]; }

  mv::Pads pads;
};

}  // namespace

TEST_F(MorkvalePads, ConsoleAloneGivesItsButtonsAndStick) {
  Open(0);
  EXPECT_EQ(pads.ExternalCount(), 0);
  struct Slot { int button; int slot; };
  const Slot slots[] = {{platform::kA, 0}, {platform::kX, 1}, {platform::kB, 2}, {platform::kY, 3},
                        {platform::kL, 4}, {platform::kR, 5}, {platform::kVolDown, 6},
                        {platform::kVolUp, 7}, {platform::kStart, 8}, {platform::kSelect, 9}};
  for (const Slot& s : slots) {
    Press(s.button, true);
    for (int k = 0; k < mv::kPadSlotsUsed; ++k)
      EXPECT_EQ(Pad0().button[k], k == s.slot ? 1 : 0) << "button " << s.button << " slot " << k;
    EXPECT_EQ(Pad0().direction, mv::kNoDirection);
    Press(s.button, false);
    EXPECT_EQ(Pad0().button[s.slot], 0);
  }
  struct Stick { int button; int direction; };
  const Stick sticks[] = {{platform::kUp, 0}, {platform::kUpRight, 1}, {platform::kRight, 2},
                          {platform::kDownRight, 3}, {platform::kDown, 4}, {platform::kDownLeft, 5},
                          {platform::kLeft, 6}, {platform::kUpLeft, 7}};
  for (const Stick& s : sticks) {
    Press(s.button, true);
    EXPECT_EQ(Pad0().direction, s.direction) << s.button;
    EXPECT_EQ(Pad0().directionChange, s.direction) << s.button;
    Press(s.button, false);
    EXPECT_EQ(Pad0().direction, mv::kNoDirection);
    EXPECT_EQ(Pad0().directionChange, mv::kNoDirection);
  }
  // Of several held directions the highest number wins.
  Press(platform::kUpLeft, true);
  Press(platform::kRight, true);
  EXPECT_EQ(Pad0().direction, 7);
}

TEST_F(MorkvalePads, PressedOnlyInTheFirstUpdate) {
  Open(0);
  Press(platform::kA, true);
  EXPECT_EQ(Pad0().pressed[0], 1);
  for (int frame = 0; frame < 3; ++frame) {
    pads.Update();
    EXPECT_EQ(Pad0().button[0], 1);
    EXPECT_EQ(Pad0().pressed[0], 0);
  }
  Press(platform::kRight, true);
  EXPECT_EQ(Pad0().directionChange, 2);
  pads.Update();
  EXPECT_EQ(Pad0().direction, 2);
  EXPECT_EQ(Pad0().directionChange, mv::kNoDirection);  // held, not changed
  Press(platform::kA, false);
  Press(platform::kA, true);
  EXPECT_EQ(Pad0().pressed[0], 1);  // a new press after a release counts again
}

TEST_F(MorkvalePads, ExternalPadStickZonesAndButtons) {
  Open(1);
  ASSERT_EQ(pads.ExternalCount(), 1);
  struct Zone { int x, y, direction; };
  const Zone zones[] = {
      {0, 0, 255}, {kAxisMin, kAxisMin, 7}, {0, kAxisMin, 0}, {kAxisMax, kAxisMin, 1},
      {kAxisMax, 0, 2}, {kAxisMax, kAxisMax, 3}, {0, kAxisMax, 4}, {kAxisMin, kAxisMax, 5},
      {kAxisMin, 0, 6}, {7000, -7000, 255}, {7001, 0, 2}, {0, -7001, 0},
  };
  for (const Zone& z : zones) {
    platform::SetVirtualAxis(1, 0, z.x);
    platform::SetVirtualAxis(1, 1, z.y);
    pads.Update();
    EXPECT_EQ(Pad0().direction, z.direction) << z.x << "," << z.y;
  }
  platform::SetVirtualButton(1, 3, true);
  pads.Update();
  EXPECT_EQ(Pad0().button[3], 1);
  EXPECT_EQ(Pad0().pressed[3], 1);
  // The console's buttons join the external pad's in pad 0.
  Press(platform::kSelect, true);
  EXPECT_EQ(Pad0().button[3], 1);
  EXPECT_EQ(Pad0().button[9], 1);
}

TEST_F(MorkvalePads, ConsoleStickOverridesExternalStick) {
  Open(2);
  ASSERT_EQ(pads.ExternalCount(), 2);
  platform::SetVirtualAxis(1, 0, kAxisMax);  // pad 0 from the first external pad: right
  platform::SetVirtualAxis(2, 1, kAxisMax);  // pad 1 from the second: down
  pads.Update();
  EXPECT_EQ(Pad0().direction, 2);
  EXPECT_EQ(pads[1].direction, 4);
  Press(platform::kUpLeft, true);
  EXPECT_EQ(Pad0().direction, 7);
  EXPECT_EQ(Pad0().directionChange, 7);
  EXPECT_EQ(pads[1].direction, 4);  // the console's stick only steers pad 0
  Press(platform::kUpLeft, false);
  EXPECT_EQ(Pad0().direction, 2);
}
