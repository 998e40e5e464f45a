// The pads: the console's pad always present on a PC, external pads, held states.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/pc_only.h"

namespace {

// Checks pad input by pushing buttons, keys and virtual axis values, then reading them back as
// held states or as queued events. The fixture configures a virtual clock before it starts the
// joystick subsystem, and quits the platform after each test, so most tests leave their pads open.
// Index 0 is the console's pad, and external pads follow from 1.
class Pads : public testing::Test {
 protected:
  void SetUp() override {
    platform::Options o;
    o.virtualClock = true;
    platform::Configure(o);
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0);
  }
  void TearDown() override { platform::Quit(); }
};

TEST_F(Pads, TheConsolePadOpensWithoutAJoystick) {
  EXPECT_GE(platform::PadCount(), 1);
  EXPECT_FALSE(platform::PadOpened(0));
  platform::Pad* pad = platform::OpenPad(0);
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(platform::PadOpened(0));
  EXPECT_FALSE(platform::PadButton(pad, platform::kStart));
  // The held state changes at the push itself; no event has to be polled first.
  platform::PushButton(platform::kStart, true);
  EXPECT_TRUE(platform::PadButton(pad, platform::kStart));
  // A null pad reads as not pressed.
  EXPECT_FALSE(platform::PadButton(nullptr, platform::kStart));
  platform::ClosePad(pad);
  EXPECT_FALSE(platform::PadOpened(0));
}

TEST_F(Pads, PushedButtonsArriveOnceAsEvents) {
  platform::PushButton(platform::kB, true);
  platform::PushButton(platform::kB, true);  // already held: no second press
  platform::PushButton(platform::kB, false);
  SDL_Event e;
  ASSERT_TRUE(platform::PollEvent(&e));
  EXPECT_EQ(e.type, SDL_JOYBUTTONDOWN);
  ASSERT_TRUE(platform::PollEvent(&e));
  EXPECT_EQ(e.type, SDL_JOYBUTTONUP);
  // A second press for the repeated push would still be queued here.
  EXPECT_FALSE(platform::PollEvent(&e));
}

TEST_F(Pads, VirtualExternalPadsHaveAxesAndButtons) {
  platform::SetVirtualPads(2);
  // Two external pads and the console's own make three, with indexes 0 to 2, so opening 3 gives
  // null.
  EXPECT_EQ(platform::PadCount(), 3);
  EXPECT_EQ(platform::OpenPad(3), nullptr);
  platform::Pad* first = platform::OpenPad(1);
  ASSERT_NE(first, nullptr);
  platform::SetVirtualAxis(1, 0, -20000);
  platform::SetVirtualButton(1, 4, true);
  EXPECT_EQ(platform::PadAxis(first, 0), -20000);
  EXPECT_EQ(platform::PadAxis(first, 1), 0);
  EXPECT_TRUE(platform::PadButton(first, 4));
  EXPECT_FALSE(platform::PadButton(first, 5));
  EXPECT_STRNE(platform::PadName(1), "");
}

TEST_F(Pads, UpdatingPadsKeepsKeyboardStateWithoutPolling) {
  SKIP_ON_HANDHELD("no keyboard");
  platform::Pad* pad = platform::OpenPad(0);
  platform::PushKey(SDLK_x, true);
  // Takes in the pushed key and leaves nothing queued, as the poll below shows.
  platform::UpdatePads();
  EXPECT_TRUE(platform::PadButton(pad, platform::kB));
  SDL_Event e;
  EXPECT_FALSE(platform::PollEvent(&e));  // a program that reads pads this way gets no backlog
}

}  // namespace
