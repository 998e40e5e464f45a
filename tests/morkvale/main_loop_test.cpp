// The frame loop: the 500 ms turn clock on the virtual clock, START opening the menu, leaving,
// the frame counter, and the frame buffer and palette reaching the display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// Presses of the stick against the turn clock, counted in cells walked. The player starts in the
// shipped map's first room (x 1..10) and the presses go right and left by turns, so no wall or
// monster ever stops a step.
class MorkvaleTaps : public morkvale_test::GameTest {
 protected:
  static constexpr int kFrameMs = 16;
  static constexpr int kFramesPerTurn = 32;  // 512 ms: the first frame more than 500 ms on
  static constexpr int kSettleFrames = 3 * kFramesPerTurn;

  void SetUp() override { StartGame(kFrameMs); }

  // One frame, adding the cells the player moved in it and the move a turn took.
  void Frame() {
    const mv::Character& player = game.GetServer().CharacterAt(0);
    const int x = player.x, y = player.y;
    const uint32_t turn = game.GetServer().Turn();
    game.RunFrame();
    steps += (player.x != x || player.y != y) ? 1 : 0;
    if (game.GetServer().Turn() != turn && game.GetServer().MoveTaken(0) != 0)
      taken.push_back(game.GetServer().MoveTaken(0));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames up to and including the one in which a turn runs.
  void UntilATurn() {
    const uint32_t turn = game.GetServer().Turn();
    while (game.GetServer().Turn() == turn) Frame();
  }
  int NextDirection() { return (presses++ % 2 == 0) ? platform::kRight : platform::kLeft; }

  int steps = 0;
  int presses = 0;
  std::vector<uint8_t> taken;  // the moves the turns took, in order
};

TEST_F(MorkvaleTaps, EightShortTapsWalkEightCells) {
  // Six frames (about 100 ms) each, one every 68 frames: several of them span a turn.
  std::string script;
  for (int k = 0; k < 8; ++k) {
    const int at = 20 + 68 * k;
    const char* button = k % 2 == 0 ? "RIGHT" : "LEFT";
    script += std::to_string(at) + "f button " + button + " down\n";
    script += std::to_string(at + 6) + "f button " + button + " up\n";
  }
  std::vector<platform::ScriptStep> steps_;
  std::string error;
  ASSERT_TRUE(platform::ParseScript(script, &steps_, &error)) << error;
  platform::AddScript(steps_);
  Frames(20 + 68 * 8 + kSettleFrames);
  EXPECT_EQ(steps, 8);
}

TEST_F(MorkvaleTaps, ATapMovesOneCellWhereverItFallsOnTheTurnClock) {
  for (int phase = 0; phase < kFramesPerTurn; ++phase) {
    UntilATurn();
    Frames(phase);
    steps = 0;
    const int direction = NextDirection();
    platform::PushButton(direction, true);
    Frames(6);
    platform::PushButton(direction, false);
    Frames(kSettleFrames);
    EXPECT_EQ(steps, 1) << "a tap " << phase << " frames after a turn";
  }
}

TEST_F(MorkvaleTaps, AHoldWalksOneCellPerTurnItLastsThrough) {
  for (int frames : {1, 2, 20, 31, 32, 33, 40, 64, 65, 100, 160}) {
    for (int phase : {0, 5, 17, 31}) {
      UntilATurn();
      Frames(phase);
      steps = 0;
      platform::PushButton(platform::kRight, true);
      Frame();  // the frame that sees the press
      const uint32_t firstTurn = game.GetServer().Turn();
      Frames(frames - 1);
      platform::PushButton(platform::kRight, false);
      Frame();  // the frame that sees the release: its turn still took the held move
      const int turnsHeld = static_cast<int>(game.GetServer().Turn() - firstTurn);
      Frames(kSettleFrames);
      EXPECT_EQ(steps, std::max(1, turnsHeld)) << frames << " frames held, " << phase << " frames after a turn";
      const int walked = steps;
      for (int k = 0; k < walked; ++k) {  // back where the hold began, so the next one has room
        platform::PushButton(platform::kLeft, true);
        Frame();
        platform::PushButton(platform::kLeft, false);
        UntilATurn();
      }
      ASSERT_EQ(game.GetServer().CharacterAt(0).x, 2);
    }
  }
}

// Turning to another direction without letting go is a press of its own: it moves at least once,
// even when let go before the next turn, wherever the turn to it falls.
TEST_F(MorkvaleTaps, ANewDirectionWithoutLettingGoMovesToo) {
  constexpr uint8_t kDownMove = 5;
  for (int phase : {0, 5, 17, 29, 40}) {
    UntilATurn();
    platform::PushButton(platform::kRight, true);
    UntilATurn();  // it takes the step right
    Frames(phase);
    taken.clear();
    platform::PushButton(platform::kRight, false);
    platform::PushButton(platform::kDown, true);
    Frame();
    platform::PushButton(platform::kDown, false);
    Frames(kSettleFrames);
    EXPECT_EQ(taken, std::vector<uint8_t>{kDownMove}) << "down " << phase << " frames after a step right";
  }
}

// A press released before the frame that reads it (synthetic input, a remote desktop) still
// counts: the menu is opened, walked down to its last item and chosen by such presses alone.
TEST_F(MorkvaleLoop, PressesShorterThanAFrameReachTheMenu) {
  StartGame(16);
  // The keys a PC's keyboard sends; the handheld, which has none, presses its own buttons.
  const bool pc = !platform::IsHandheld();
  const auto shortPress = [](int frame, const std::string& what) {
    const std::string at = std::to_string(frame) + "f " + what;
    return at + " down\n" + at + " up\n";
  };
  std::string script = shortPress(30, pc ? "key return" : "button START");
  for (int at : {40, 45, 50, 55}) script += shortPress(at, pc ? "key down" : "button DOWN");
  script += shortPress(60, pc ? "key z" : "button A");
  std::vector<platform::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(platform::ParseScript(script, &steps, &error)) << error;
  platform::AddScript(steps);
  for (int frame = 0; frame < 200 && game.Running(); ++frame) game.RunFrame();
  EXPECT_EQ(game.GetMenu().Selected(), 4) << "EXIT GAME";
  EXPECT_FALSE(game.Running());
}
