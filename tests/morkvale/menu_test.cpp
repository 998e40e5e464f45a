// The main menu on the virtual clock: its page, moving the selection with wrap-around, the fade
// after a choice and what each item does at its end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/morkvale/fixture.h"
#include "morkvale/gameloop.h"
#include "morkvale/gameproc.h"
#include "morkvale/globalvar.h"
#include "morkvale/mainmenu.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace mv = morkvale;

namespace {

constexpr Uint32 kFrameMs = 16;

// Starts the game and opens the menu with START (held for one frame). frameStepMs > 0 lets every
// shown frame move the clock on, for runs of the frame loop itself.
void OpenMenu(Uint32 frameStepMs = 0) {
  morkvale_test::StartGame(frameStepMs);
  platform::PushButton(platform::kStart, true);
  mv::Gameprocess();
  platform::PushButton(platform::kStart, false);
  ASSERT_EQ(mv::MainMenuEnabled, 1);
}

// One frame of the game with the button held (or not) during it; then 16 ms pass.
void Frame(int button = -1) {
  if (button >= 0) platform::PushButton(button, true);
  mv::Gameprocess();
  ++mv::count;
  if (button >= 0) platform::PushButton(button, false);
  platform::AdvanceClock(kFrameMs);
}

std::string Row(int row, int from, int length) {
  std::string text;
  for (int x = from; x < from + length; ++x) text += static_cast<char>(mv::scch[mv::Cell(x, row)]);
  return text;
}

}  // namespace

TEST(MorkvaleMenu, PageLayout) {
  OpenMenu();
  mv::count = 10;
  Frame();
  const std::string title = mv::kMenuTitle;
  EXPECT_EQ(title, "MORKVALE ONLINE (alpha)");
  EXPECT_EQ(Row(1, 2, 23), title);
  const int lit = (10 / 2) % 23;
  for (int i = 0; i < 23; ++i) EXPECT_EQ(mv::sccl[mv::Cell(2 + i, 1)], i == lit ? 3 : 1) << i;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Row(21 + k, 21, 19), mv::menuitem[k]) << "right-aligned item " << k;
  const std::string author = mv::kMenuAuthor;
  EXPECT_EQ(Row(29, 40 - static_cast<int>(author.size()), static_cast<int>(author.size())), author);
  EXPECT_EQ(mv::sccl[mv::Cell(39, 29)], 9);
  // The selected item (0) in colour 1 on a band colour; the others darker with distance.
  EXPECT_EQ(mv::sccl[mv::Cell(30, 21)], 1);
  EXPECT_EQ(mv::sccb[mv::Cell(30, 21)], ((10 / 4) % 16) * 16 + 8);
  const int shades[5] = {1, 50, 98, 146, 194};
  for (int k = 1; k < 5; ++k) {
    EXPECT_EQ(mv::sccl[mv::Cell(30, 21 + k)], shades[k]) << k;
    EXPECT_EQ(mv::sccb[mv::Cell(30, 21 + k)], 0) << k;
  }
  // The background: shade glyphs in diagonal bands of colour 8.
  const int code = mv::scch[mv::Cell(0, 10)];
  EXPECT_TRUE(code == 176 || code == 177);
  EXPECT_EQ(mv::sccl[mv::Cell(6, 12)], ((10 / 2 + 6 / 2 + 12 / 4) % 16) * 16 + 8);
  EXPECT_EQ(mv::cursor_x, 39);
  EXPECT_EQ(mv::cursor_y, 29);
}

TEST(MorkvaleMenu, SelectionWrapsAround) {
  OpenMenu();
  struct Step { int button; int expected; };
  const Step steps[] = {{platform::kUp, 4}, {platform::kUp, 3}, {platform::kDown, 4},
                        {platform::kDown, 0}, {platform::kDown, 1}, {platform::kRight, 1}};
  for (const Step& s : steps) {
    Frame(s.button);
    EXPECT_EQ(mv::menucursor, s.expected);
    Frame();  // released: the next press is a new direction change
  }
  // A held direction moves the selection once.
  platform::PushButton(platform::kDown, true);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(mv::menucursor, 2);
}

TEST(MorkvaleMenu, MiddleItemsFadeAndStay) {
  OpenMenu();
  Frame(platform::kDown);
  Frame();
  ASSERT_EQ(mv::menucursor, 1);
  Frame(platform::kA);
  EXPECT_EQ(mv::ms_menudelay, 1000);
  const int before = mv::sccl[mv::Cell(0, 10)];
  Frame(platform::kDown);  // ignored while fading
  EXPECT_EQ(mv::menucursor, 1);
  EXPECT_EQ(mv::sccl[mv::Cell(0, 10)], before + 16) << "each fading frame is one level darker";
  const int selectedBg = mv::sccb[mv::Cell(30, 22)];
  EXPECT_TRUE(selectedBg == 0 || selectedBg == 1);
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(mv::ms_menudelay, 0);
  EXPECT_EQ(mv::MainMenuEnabled, 1);
  EXPECT_EQ(mv::GameLoopEnabled, 1);
  EXPECT_EQ(mv::menucursor, 1);
}

TEST(MorkvaleMenu, FadeLastsOneSecond) {
  OpenMenu();
  Frame(platform::kA);  // item 0: back to the game when the fade ends
  ASSERT_EQ(mv::ms_menudelay, 1000);
  platform::AdvanceClock(1000 - kFrameMs - 1);
  Frame();
  EXPECT_EQ(mv::MainMenuEnabled, 1);
  EXPECT_EQ(mv::ms_menudelay, 1);
  Frame();
  EXPECT_EQ(mv::MainMenuEnabled, 0);
  const uint32_t turnBefore = mv::turn;
  Frame();
  EXPECT_EQ(mv::turn, turnBefore + 1) << "the world resumes at once after a long menu";
}

TEST(MorkvaleMenu, HoldingStartWhileChoosingTheGameReopensTheMenu) {
  OpenMenu();
  Frame(platform::kA);
  platform::PushButton(platform::kStart, true);
  int frames = 0;
  while (mv::MainMenuEnabled && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 63) << "the fade ends after one second of 16 ms frames";
  Frame();
  EXPECT_EQ(mv::MainMenuEnabled, 1) << "START still held reopens the menu on the next frame";
  EXPECT_EQ(mv::turn, 0u);
}

TEST(MorkvaleMenu, ExitItemEndsTheLoop) {
  OpenMenu(kFrameMs);
  Frame(platform::kUp);
  Frame();
  ASSERT_EQ(mv::menucursor, 4);
  Frame(platform::kA);
  mv::GameLoop();  // runs the rest of the fade, then ends
  EXPECT_EQ(mv::GameLoopEnabled, 0);
  EXPECT_LE(mv::ms_menudelay, 0);
}
