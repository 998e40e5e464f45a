// The world loop: held directions, the input reset after a trip, talking stops walking, the quit
// question; and the splash screen's end.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "brenvik/game.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::ButtonAt;
using brenvik_test::BrenvikGameTest;
using brenvik_test::QuitAt;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TapKey;

using Position = std::pair<int, int>;  // column, row

class BrenvikWorldLoopTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    game.World().NewGame();  // Home, (5, 5) facing right
    platform::SetFrameHook([this](SDL_Surface*, int) { trace.emplace_back(game.Player().playerX, game.Player().playerY); });
  }
  // Leaves the world through the quit question, answered Yes, after the given flip.
  static std::vector<platform::ScriptStep> LeaveAt(Uint32 frame) { return {QuitAt(frame), ButtonAt(frame, platform::kB, true)}; }

  std::vector<Position> trace;  // the player's cell at every flip
};

TEST_F(BrenvikWorldLoopTest, HeldDirectionsMoveInTheOrderLeftRightUpDown) {
  // Left and up held together move left only; after left is released, up takes over.
  Script({{ButtonAt(1, platform::kLeft, true), ButtonAt(1, platform::kUp, true), ButtonAt(3, platform::kLeft, false)},
          LeaveAt(6)});
  game.RunWorld();
  const std::vector<Position> expected = {{5, 5}, {4, 5}, {3, 5}, {3, 4}, {3, 4}, {3, 4}};
  ASSERT_GE(trace.size(), expected.size());
  EXPECT_EQ(std::vector<Position>(trace.begin(), trace.begin() + 6), expected);
  EXPECT_EQ(game.Player().facing, 'u');  // the television at (3, 3) refused the last step
  EXPECT_TRUE(LeftThroughTheQuestion());
}

TEST_F(BrenvikWorldLoopTest, InputResetForgetsTheHeldDirectionUntilPressedAgain) {
  platform::SetFrameHook([this](SDL_Surface*, int frame) {
    trace.emplace_back(game.Player().playerX, game.Player().playerY);
    if (frame == 2) game.World().ResetInput();
  });
  Script({{ButtonAt(1, platform::kDown, true), ButtonAt(5, platform::kDown, false), ButtonAt(6, platform::kDown, true)},
          LeaveAt(8)});
  game.RunWorld();
  const std::vector<Position> expected = {{5, 5}, {5, 6}, {5, 6}, {5, 6}, {5, 6}, {5, 6}, {5, 7}, {5, 8}};
  ASSERT_GE(trace.size(), expected.size());
  EXPECT_EQ(std::vector<Position>(trace.begin(), trace.begin() + 8), expected);
  EXPECT_FALSE(game.World().InputResetPending());
}

TEST_F(BrenvikWorldLoopTest, TripThroughTheWorldMapLeavesThePlayerStanding) {
  // Walking right from (5, 5) at home reaches the world-map portal at (9, 5) on the fourth step;
  // B on the map travels (Home is the first choice). Right is still held, yet the player must
  // not step again (which would open the map once more).
  Script({{ButtonAt(1, platform::kRight, true)}, Tap(10, platform::kB), LeaveAt(16)});
  game.RunWorld();
  EXPECT_EQ(game.World().CurrentMap(), 104);
  EXPECT_EQ(game.Player().playerX, 9);
  EXPECT_EQ(game.Player().playerY, 5);
  EXPECT_EQ(game.Player().facing, 'l');
  // Flips 5..11 belong to the world map; afterwards the world shows the player standing still.
  EXPECT_EQ(platform::FramesShown(), 16);
}

// Held Left on the shop's stairs: the first step takes them; the held direction, refused by the
// wall beyond them, does not take them again until it is let go and pressed anew.
TEST_F(BrenvikWorldLoopTest, APortalFiresOncePerPress) {
  game.World().InstallMap(105);
  game.Player().playerX = 4;
  game.Player().playerY = 1;
  std::vector<int> maps;
  platform::SetFrameHook([&](SDL_Surface*, int) { maps.push_back(game.World().CurrentMap()); });
  Script({{ButtonAt(1, platform::kLeft, true), ButtonAt(6, platform::kLeft, false), ButtonAt(8, platform::kLeft, true),
           ButtonAt(9, platform::kLeft, false)},
          LeaveAt(11)});
  game.RunWorld();
  ASSERT_GE(maps.size(), 10u);
  EXPECT_EQ(std::vector<int>(maps.begin(), maps.begin() + 10),
            (std::vector<int>{105, 106, 106, 106, 106, 106, 106, 106, 105, 105}));
}

TEST_F(BrenvikWorldLoopTest, TalkButtonStopsWalking) {
  Script({{ButtonAt(1, platform::kDown, true)}, Tap(2, platform::kB), LeaveAt(5)});
  game.RunWorld();
  const std::vector<Position> expected = {{5, 5}, {5, 6}, {5, 6}, {5, 6}};
  ASSERT_GE(trace.size(), expected.size());
  EXPECT_EQ(std::vector<Position>(trace.begin(), trace.begin() + 4), expected);
}

TEST_F(BrenvikWorldLoopTest, AScreenOpenedByAKeyLeavesThePlayerStanding) {
  // Down held, Return opens the in-game menu, Down is released inside it, Return closes it: the
  // world must not go on walking on a release it never saw.
  Script({{ButtonAt(1, platform::kDown, true)}, TapKey(2, SDLK_RETURN), {ButtonAt(4, platform::kDown, false)},
          TapKey(6, SDLK_RETURN), LeaveAt(14)});
  game.RunWorld();
  EXPECT_EQ(game.Player().playerX, 5);
  EXPECT_EQ(game.Player().playerY, 6);
}

TEST_F(BrenvikWorldLoopTest, QuitAnsweredNoContinuesTheWorld) {
  Script({{QuitAt(2), ButtonAt(2, platform::kLeft, true), ButtonAt(2, platform::kLeft, false), ButtonAt(2, platform::kB, true),
           ButtonAt(2, platform::kB, false)},
          {ButtonAt(6, platform::kUp, true)},
          LeaveAt(8)});
  game.RunWorld();
  EXPECT_TRUE(LeftThroughTheQuestion());
  EXPECT_EQ(game.Player().playerX, 5);
  EXPECT_LT(game.Player().playerY, 5);  // walking went on after the No
}

TEST_F(BrenvikWorldLoopTest, TheCloseButtonAndEscapeAskAndYesEndsTheProgramTheMenusQuitGoesToTheTitle) {
  struct Case {
    const char* what;
    std::vector<platform::ScriptStep> steps;
    bool ends;    // the program ends (not only the game)
    bool pcOnly;  // the handheld has no Escape, and a second close there answers No
  };
  const Case cases[] = {
      {"close, Yes", LeaveAt(2), !platform::IsHandheld(), false},
      {"close, then close again while asked", {QuitAt(2), QuitAt(4)}, true, true},
      {"Escape, Yes", {TapKey(2, SDLK_ESCAPE)[0], TapKey(2, SDLK_ESCAPE)[1], ButtonAt(4, platform::kB, true)},
       true, true},
      {"Escape, then the close button while asked", {TapKey(2, SDLK_ESCAPE)[0], QuitAt(4)}, true, true},
  };
  for (const auto& c : cases) {
    if (platform::IsHandheld() && c.pcOnly) continue;
    platform::Configure(platform::CurrentOptions());
    game.World().NewGame();
    Script({c.steps});
    game.RunWorld();
    EXPECT_TRUE(LeftThroughTheQuestion()) << c.what;
    EXPECT_EQ(game.EndRequested(), c.ends) << c.what;
    EXPECT_EQ(game.World().QuitRequested(), !c.ends) << c.what << ": the walk alone ends only on the handheld";
  }
  // The in-game menu's Quit keeps its way to the title.
  platform::Configure(platform::CurrentOptions());
  game.World().NewGame();
  Script({Tap(1, platform::kX), Tap(2, platform::kDown), Tap(3, platform::kDown), Tap(4, platform::kDown),
          Tap(5, platform::kB), Tap(6, platform::kDown), Tap(7, platform::kDown), Tap(8, platform::kB),
          Tap(9, platform::kB)});
  game.RunWorld();
  EXPECT_TRUE(game.World().QuitRequested());
  EXPECT_FALSE(game.EndRequested());
}

TEST_F(BrenvikWorldLoopTest, OnTheHandheldASecondCloseAnswersNo) {
  if (!platform::IsHandheld()) GTEST_SKIP() << "the handheld's own answer";
  Script({{QuitAt(2), QuitAt(4)}, {ButtonAt(8, platform::kUp, true)}, LeaveAt(10)});
  game.RunWorld();
  EXPECT_LT(game.Player().playerY, 5);  // walking went on after the No
}

TEST_F(BrenvikWorldLoopTest, QuitRequestedElsewhereLeavesBeforeDrawing) {
  game.World().RequestQuit();
  game.RunWorld();
  EXPECT_EQ(platform::FramesShown(), 0);
}

TEST_F(BrenvikWorldLoopTest, QuitFromTheOptionMenuUnwindsToTheTitleWithoutFurtherInput) {
  // X opens the in-game menu after the first world frame; Down three times to Option, B; in the
  // option menu Down twice to Quit, B, and B answers Yes. The option menu draws its closing frame
  // (flip 10); the in-game menu and the world loop then return without drawing again.
  Script({Tap(1, platform::kX), Tap(2, platform::kDown), Tap(3, platform::kDown), Tap(4, platform::kDown),
          Tap(5, platform::kB), Tap(6, platform::kDown), Tap(7, platform::kDown), Tap(8, platform::kB),
          Tap(9, platform::kB)});
  game.RunWorld();
  EXPECT_TRUE(game.World().QuitRequested());
  EXPECT_EQ(platform::FramesShown(), 10);
  EXPECT_EQ(trace.back(), Position(5, 5));
}

TEST_F(BrenvikWorldLoopTest, WorldFramesAreEightyMillisecondsApart) {
  std::vector<Uint32> flips;
  platform::SetFrameHook([&](SDL_Surface*, int) { flips.push_back(platform::Ticks()); });
  Script({{ButtonAt(1, platform::kDown, true)}, LeaveAt(6)});
  game.RunWorld();
  ASSERT_EQ(flips.size(), 6u);
  for (size_t i = 1; i < flips.size(); ++i) EXPECT_EQ(flips[i] - flips[i - 1], 80u) << "flip " << i + 1;
}

TEST_F(BrenvikWorldLoopTest, KeyDPrintsThePositionAndKeyRReloadsTheMap) {
  // A change like the map editor's blocks the cell below the player; 'r' restores the built-in
  // map, so walking down works again and the player keeps his cell and facing.
  game.World().SetTileType(6, 5, 10);
  game.World().BuildCells();
  Script({TapKey(1, SDLK_d), TapKey(2, SDLK_r), {ButtonAt(3, platform::kDown, true)}, LeaveAt(5)});
  testing::internal::CaptureStdout();
  game.RunWorld();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "y:5 x:5\n");
  EXPECT_EQ(game.World().TileType(6, 5), 9);
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[2], Position(5, 5));
  EXPECT_GT(game.Player().playerY, 5);
}

struct StepCase {
  const char* name;
  int map, x, y;
  Direction direction;
  int expectedMap, expectedX, expectedY;
  char expectedFacing;
};

const StepCase kSteps[] = {
    {"into the portal at the park's edge",    100, 8,  5, Direction::Right, 102, 0,  5, 'r'},
    {"against the edge on a portal",          102, 0,  5, Direction::Left,  100, 9,  5, 'l'},
    {"into a tree: refused, but turned",      100, 5,  6, Direction::Down,  100, 5,  6, 'd'},
    {"from the stairs into a wall",           106, 3,  1, Direction::Left,  105, 3,  1, 'r'},
    {"no direction still checks the portal",  100, 9,  5, Direction::None,  102, 0,  5, 'r'},
    {"a row outside the grid from save.dat",  104, 5, 40, Direction::Left,  104, 4, 40, 'l'},
    {"a column outside the grid",             104, -7, 5, Direction::Up,    104, -7, 4, 'u'},
};

TEST_F(BrenvikGameTest, MovePlayerStepsTurnsAndTakesPortals) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.name);
    game.World().NewGame();
    game.World().InstallMap(c.map);
    game.Player().playerX = c.x;
    game.Player().playerY = c.y;
    game.Player().facing = 'u';
    game.World().ArmPortals();  // each step a new press
    game.World().MovePlayer(c.direction);
    EXPECT_EQ(game.World().CurrentMap(), c.expectedMap);
    EXPECT_EQ(game.Player().mapNumber, c.expectedMap);
    EXPECT_EQ(game.Player().playerX, c.expectedX);
    EXPECT_EQ(game.Player().playerY, c.expectedY);
    EXPECT_EQ(game.Player().facing, c.expectedFacing);
  }
}

TEST_F(BrenvikGameTest, NewGameFromTheTitleMenuResetsThePlayer) {
  game.World().NewGame();
  game.World().InstallMap(102);
  game.Player() = SaveState{2, 7, 102, 'u', 1, 0.1};
  game.World().RequestQuit();
  Script({Tap(2, platform::kB)});
  EXPECT_TRUE(game.TitleMenu());
  EXPECT_EQ(platform::FramesShown(), 3);  // the selecting frame is still drawn
  EXPECT_EQ(game.Player().playerX, 5);
  EXPECT_EQ(game.Player().playerY, 5);
  EXPECT_EQ(game.Player().mapNumber, 104);
  EXPECT_EQ(game.Player().facing, 'r');
  EXPECT_EQ(game.Player().ownsDeck, 0);
  EXPECT_EQ(game.Player().money, 10.0);
  EXPECT_EQ(game.World().CurrentMap(), 104);
  EXPECT_FALSE(game.World().QuitRequested());
  EXPECT_STREQ(game.World().PlaceName(), "Home");
  EXPECT_EQ(game.World().TileSheet(), Pictures()[Picture::TilesHome]);
}

TEST_F(BrenvikGameTest, TitleMenuEndsTheProgramOnQuitOrTheCloseButton) {
  // Up from the first item wraps to Quit, which ends at once, without asking.
  Script({Tap(1, platform::kUp), Tap(2, platform::kB)});
  EXPECT_FALSE(game.TitleMenu());
  EXPECT_EQ(platform::FramesShown(), 2);
  // The handheld's close button ends at once too; a PC's asks first (quit_question_test.cpp):
  // Escape, then Yes.
  platform::Configure(platform::CurrentOptions());
  Script({{QuitAt(1)}, Tap(2, platform::kB)});
  EXPECT_FALSE(game.TitleMenu());
  EXPECT_EQ(platform::FramesShown(), platform::IsHandheld() ? 1 : 2);
  EXPECT_EQ(game.EndRequested(), !platform::IsHandheld());
}

TEST_F(BrenvikGameTest, SplashEndsOnTheFirstConfirmingPress) {
  Script({Tap(3, platform::kStart)});
  game.ShowSplash();
  EXPECT_EQ(platform::FramesShown(), 4);
  EXPECT_GE(platform::Ticks(), 4u * 17u);
}

}  // namespace
