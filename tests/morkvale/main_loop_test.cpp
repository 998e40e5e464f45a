// The frame loop: the 500 ms turn clock on the virtual clock, START opening the menu, leaving,
// the frame counter, and the frame buffer and palette reaching the display.
#include <gtest/gtest.h>

#include "morkvale/main_loop.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/morkvale/fixture.h"
#include "tests/pc_only.h"

namespace mv = morkvale;
using MorkvaleLoop = morkvale_test::GameTest;

TEST_F(MorkvaleLoop, ATurnNeedsMoreThanTheStepDelay) {
  StartGame();
  game.Frame();
  EXPECT_EQ(game.GetServer().Turn(), 0u);
  platform::AdvanceClock(500);
  game.Frame();
  EXPECT_EQ(game.GetServer().Turn(), 0u) << "500 ms after the last turn is not enough";
  platform::AdvanceClock(1);
  game.Frame();
  EXPECT_EQ(game.GetServer().Turn(), 1u);
  platform::AdvanceClock(500);
  game.Frame();
  EXPECT_EQ(game.GetServer().Turn(), 1u);
  platform::AdvanceClock(1);
  game.Frame();
  EXPECT_EQ(game.GetServer().Turn(), 2u);
}

TEST_F(MorkvaleLoop, TheTurnClockIsAnUnsignedDifference) {
  StartGame();
  platform::AdvanceClock(0xFFFFFF00u);
  game.Frame();
  ASSERT_EQ(game.GetServer().Turn(), 1u);
  platform::AdvanceClock(0x200);  // the clock wraps past zero: 512 ms later all the same
  game.Frame();
  EXPECT_EQ(game.GetServer().Turn(), 2u);
}

TEST_F(MorkvaleLoop, HoldingStartOpensTheMenuAndStopsTheWorld) {
  StartGame();
  platform::PushButton(platform::kStart, true);
  game.Frame();
  EXPECT_TRUE(game.MenuOpen());
  platform::PushButton(platform::kStart, false);
  for (int i = 0; i < 5; ++i) {
    platform::AdvanceClock(600);
    game.Frame();
  }
  EXPECT_TRUE(game.MenuOpen()) << "releasing START does not close the menu";
  EXPECT_EQ(game.GetServer().Turn(), 0u) << "no turn runs while the menu is shown";
}

TEST_F(MorkvaleLoop, QuitRequestEndsTheLoopNormally) {
  StartGame(16);
  platform::AddScript({platform::ScriptStep{platform::ScriptStep::When::Frame, 40,
                                            platform::ScriptStep::Kind::Quit, 0, true}});
  game.Run();
  EXPECT_FALSE(game.Running());
  EXPECT_GE(game.FramesDrawn(), 39u);
  EXPECT_LE(game.FramesDrawn(), 41u);
  EXPECT_GE(game.GetServer().Turn(), 1u);  // 40 frames of 16 ms ran at least one turn
}

TEST_F(MorkvaleLoop, FrameCounterCountsFramesPerSecond) {
  StartGame(10);
  for (int i = 0; i < 250; ++i) game.RunFrame();
  // 10 ms a frame: about a hundred frames in each full second.
  EXPECT_GE(game.FramesPerSecond(), 99);
  EXPECT_LE(game.FramesPerSecond(), 102);
}

TEST_F(MorkvaleLoop, FrameBufferAndPaletteReachTheDisplay) {
  StartGame();
  SDL_Surface* shown = nullptr;
  platform::SetFrameHook([&shown](SDL_Surface* surface, int) { shown = surface; });
  game.RunFrame();
  platform::SetFrameHook(nullptr);
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->format->BitsPerPixel, 8);
  const uint8_t* frame = game.GetDisplay().Frame();
  SDL_LockSurface(shown);
  const Uint8* pixels = static_cast<const Uint8*>(shown->pixels);
  int wrong = 0, lit = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      wrong += pixels[y * shown->pitch + x] != frame[y * 320 + x];
      lit += frame[y * 320 + x] != 0;
    }
  SDL_UnlockSurface(shown);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(lit, 100) << "the dungeon view is drawn";
  const SDL_Palette* colors = shown->format->palette;
  ASSERT_NE(colors, nullptr);
  const mv::Palette& palette = game.GetPalette();
  for (int index : {1, 15, 130, 255}) {
    EXPECT_EQ(colors->colors[index].r, palette.rgb[3 * index]) << index;
    EXPECT_EQ(colors->colors[index].g, palette.rgb[3 * index + 1]) << index;
    EXPECT_EQ(colors->colors[index].b, palette.rgb[3 * index + 2]) << index;
  }
  EXPECT_EQ(palette.rgb[3 * 130 + 2], palette.rgb[3 * 2 + 2] * 8 / 16) << "remembered cells: colour 2 at level 8";
}

TEST_F(MorkvaleLoop, APcShowsOneFramePerSixteenMilliseconds) {
  SKIP_ON_HANDHELD("an unpaced frame loop");
  StartGame();  // shown frames move the clock only through the loop's own wait
  const Uint32 start = platform::Ticks();
  platform::AddScript({platform::ScriptStep{platform::ScriptStep::When::Frame, 60,
                                            platform::ScriptStep::Kind::Quit, 0, true}});
  game.Run();
  ASSERT_GT(game.FramesDrawn(), 50u);
  // Every frame but the last (the loop ends without waiting) is followed by the wait.
  const Uint32 waited = platform::Ticks() - start;
  EXPECT_EQ(waited, platform::IsHandheld() ? 0u : 16u * (game.FramesDrawn() - 1));
  EXPECT_GE(game.GetServer().Turn(), 1u) << "turns still come every 500 ms";
}

TEST_F(MorkvaleLoop, OneTapOneStep) {
  StartGame(16);
  auto tap = [this](int button) {
    platform::PushButton(button, true);
    game.RunFrame();
    game.RunFrame();
    platform::PushButton(button, false);
  };
  auto runTurns = [this](uint32_t turns) {
    const uint32_t until = game.GetServer().Turn() + turns;
    while (game.GetServer().Turn() < until) game.RunFrame();
  };
  ASSERT_EQ(game.GetServer().CharacterAt(0).x, 2);
  tap(platform::kRight);  // before the first turn
  ASSERT_EQ(game.GetServer().Turn(), 0u);
  runTurns(3);
  EXPECT_EQ(game.GetServer().CharacterAt(0).x, 3) << "a tap before the first turn";
  tap(platform::kDown);  // between turns
  runTurns(3);
  EXPECT_EQ(game.GetServer().CharacterAt(0).x, 3);
  EXPECT_EQ(game.GetServer().CharacterAt(0).y, 5) << "a tap between turns";
}
