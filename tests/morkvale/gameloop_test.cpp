// The frame loop: the 500 ms turn clock on the virtual clock, START opening the menu, leaving.
#include <gtest/gtest.h>

#include "tests/morkvale/fixture.h"
#include "morkvale/gameloop.h"
#include "morkvale/gameproc.h"
#include "morkvale/globalvar.h"
#include "morkvale/platform.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace mv = morkvale;
using morkvale_test::StartGame;

// Drives the frame loop through its global state, mostly one Gameprocess call at a time, with the
// virtual clock moved by hand or by a fixed step per shown frame. Gameprocess compares the clock
// with lastgametick to decide whether a turn runs, and the open menu holds turns back. The later
// tests run whole frames through to the quit request, the frame counter and the displayed surface.
// Each test begins with StartGame, since the globals are shared.
TEST(MorkvaleLoop, ATurnNeedsMoreThanTheStepDelay) {
  StartGame();
  const Uint32 start = platform::Ticks();
  mv::lastgametick = start;
  mv::Gameprocess();
  EXPECT_EQ(mv::turn, 0u);
  platform::AdvanceClock(500);
  mv::Gameprocess();
  EXPECT_EQ(mv::turn, 0u) << "500 ms after the last turn is not enough";
  platform::AdvanceClock(1);
  mv::Gameprocess();
  EXPECT_EQ(mv::turn, 1u);
  // The new turn is timed from the moment it ran, not from when it fell due: the next needs the
  // clock past start + 1001, so it comes at start + 1002.
  EXPECT_EQ(mv::lastgametick, start + 501);
  platform::AdvanceClock(500);
  mv::Gameprocess();
  EXPECT_EQ(mv::turn, 1u);
  platform::AdvanceClock(1);
  mv::Gameprocess();
  EXPECT_EQ(mv::turn, 2u);
}

TEST(MorkvaleLoop, TheTurnClockIsAnUnsignedDifference) {
  StartGame();
  // A last turn "in the future" (a clock that wrapped) reads as a huge difference: a turn runs.
  mv::lastgametick = platform::Ticks() + 10;
  // Now minus a tick 10 ms ahead wraps to 4294967286, far above 500.
  mv::Gameprocess();
  EXPECT_EQ(mv::turn, 1u);
}

TEST(MorkvaleLoop, HoldingStartOpensTheMenuAndStopsTheWorld) {
  StartGame();
  platform::PushButton(platform::kStart, true);
  mv::Gameprocess();
  EXPECT_EQ(mv::MainMenuEnabled, 1);
  platform::PushButton(platform::kStart, false);
  for (int i = 0; i < 5; ++i) {
    // 600 ms is more than a turn needs, so each of the five passes would run one if the menu did
    // not hold it back.
    platform::AdvanceClock(600);
    mv::Gameprocess();
  }
  EXPECT_EQ(mv::MainMenuEnabled, 1) << "releasing START does not close the menu";
  EXPECT_EQ(mv::turn, 0u) << "no turn runs while the menu is shown";
}

TEST(MorkvaleLoop, QuitRequestEndsTheLoopNormally) {
  StartGame(16);
  platform::AddScript({platform::ScriptStep{platform::ScriptStep::When::Frame, 40,
                                            platform::ScriptStep::Kind::Quit, 0, true}});
  mv::GameLoop();
  EXPECT_EQ(mv::GameLoopEnabled, 0);
  // The quit is scripted for frame 40; the range leaves room for the frame in which the loop
  // notices it.
  EXPECT_GE(mv::count, 40u);
  EXPECT_LE(mv::count, 42u);
  EXPECT_GE(mv::turn, 1u);  // 40 frames of 16 ms ran at least one turn
}

TEST(MorkvaleLoop, FrameCounterCountsFramesPerSecond) {
  StartGame(10);
  mv::GameLoopEnabled = 1;
  // 250 frames of 10 ms are 2.5 virtual seconds, enough for the counter to complete full seconds.
  for (int i = 0; i < 250; ++i) {
    mv::Gameprocess();
    mv::Render();
    mv::Platform_FpsCounter();
  }
  // 10 ms a frame: about a hundred frames in each full second.
  EXPECT_GE(mv::fps, 99);
  EXPECT_LE(mv::fps, 102);
}

TEST(MorkvaleLoop, FrameBufferAndPaletteReachTheDisplay) {
  StartGame();
  SDL_Surface* shown = nullptr;
  platform::SetFrameHook([&shown](SDL_Surface* surface, int) { shown = surface; });
  // The pattern changes by 7 from pixel to pixel and by 193 (modulo 256) from row to row, so a
  // picture shifted by a pixel or a row would not match.
  for (int i = 0; i < 320 * 240; ++i) mv::scrbuf[i] = static_cast<uint8_t>(i * 7 + i / 320);
  mv::Platform_UpdateScreen();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->format->BitsPerPixel, 8);
  SDL_LockSurface(shown);
  const Uint8* pixels = static_cast<const Uint8*>(shown->pixels);
  int wrong = 0;
  // Surface rows start pitch bytes apart, which may be more than 320, while scrbuf's rows are
  // packed.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) wrong += pixels[y * shown->pitch + x] != mv::scrbuf[y * 320 + x];
  SDL_UnlockSurface(shown);
  EXPECT_EQ(wrong, 0);
  const SDL_Palette* colors = shown->format->palette;
  ASSERT_NE(colors, nullptr);
  for (int index : {1, 15, 130, 255}) {
    EXPECT_EQ(colors->colors[index].r, mv::palette[3 * index]) << index;
    EXPECT_EQ(colors->colors[index].g, mv::palette[3 * index + 1]) << index;
    EXPECT_EQ(colors->colors[index].b, mv::palette[3 * index + 2]) << index;
  }
  // Multiplying before dividing matters in integers: a blue of 200 gives 1600 / 16 = 100, whereas
  // 8 / 16 taken first would be 0.
  EXPECT_EQ(mv::palette[3 * 130 + 2], mv::palette[3 * 2 + 2] * 8 / 16) << "remembered cells: colour 2 at level 8";
}
