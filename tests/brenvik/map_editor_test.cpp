// The map editor: the brush keys, drawing codes into the map, the cursor on held arrows, the
// portal-less 't', and leaving; and the world keys that open the editor and the menus.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brenvik/game.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::ButtonAt;
using brenvik_test::QuitAt;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TapKey;
using brenvik_test::TextWatch;

platform::ScriptStep KeyAt(Uint32 frame, SDLKey key, bool down) {
  platform::ScriptStep s = TapKey(frame, key)[down ? 0 : 1];
  return s;
}

class BrenvikMapEditorTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    game.World().NewGame();
    game.World().InstallMap(100);
  }
  // Runs the editor and returns what it printed.
  std::string RunEditor() {
    testing::internal::CaptureStdout();
    game.Editor().Run();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(BrenvikMapEditorTest, BrushStopsAtZeroButNotAbove) {
  std::vector<platform::ScriptStep> steps = TapKey(1, SDLK_q);
  for (int i = 0; i < 100; ++i) {
    const auto tap = TapKey(2, SDLK_w);
    steps.insert(steps.end(), tap.begin(), tap.end());
  }
  Script({steps, TapKey(3, SDLK_SPACE), TapKey(4, SDLK_e)});
  const Cell before = game.World().CellAt(0, 0);
  const std::string printed = RunEditor();
  EXPECT_EQ(printed, "e     = Exit Editor\nspace = draw tile\n");
  EXPECT_EQ(game.Editor().Brush(), 100);
  // 100 is no tile type: the code is stored, the cell keeps its stack.
  EXPECT_EQ(game.World().TileType(0, 0), 100);
  EXPECT_EQ(game.World().CellAt(0, 0).layerCount, before.layerCount);
  EXPECT_EQ(game.World().CellAt(0, 0).layers[1], before.layers[1]);
  EXPECT_FALSE(game.World().EditorCursorShown());
}

TEST_F(BrenvikMapEditorTest, PickingATreeAndPlantingItElsewhere) {
  // Map 100's corner (0, 0) is a tree. 's' picks it; Down held for four frames moves the
  // cursor to row 4, Right for one frame to column 1: grass.
  Script({TapKey(1, SDLK_s), {KeyAt(2, SDLK_DOWN, true), KeyAt(6, SDLK_DOWN, false)},
          {KeyAt(7, SDLK_RIGHT, true), KeyAt(8, SDLK_RIGHT, false)}, TapKey(9, SDLK_SPACE), TapKey(10, SDLK_e)});
  RunEditor();
  EXPECT_EQ(game.Editor().Brush(), 10);
  EXPECT_EQ(game.Editor().CursorRow(), 4);
  EXPECT_EQ(game.Editor().CursorCol(), 1);
  EXPECT_EQ(game.World().TileType(4, 1), 10);
  EXPECT_EQ(game.World().CellAt(4, 1).blocked, 1);
  EXPECT_EQ(game.World().CellAt(4, 1).layers[1], 10);
}

TEST_F(BrenvikMapEditorTest, AnArrowTappedWithinOneFrameMovesTheCursorOneCell) {
  // Each arrow's press and release fall within one frame, as synthetic input sends them.
  Script({TapKey(2, SDLK_DOWN), TapKey(3, SDLK_RIGHT), TapKey(4, SDLK_RIGHT), TapKey(6, SDLK_DOWN), TapKey(8, SDLK_e)});
  RunEditor();
  EXPECT_EQ(game.Editor().CursorRow(), 2);
  EXPECT_EQ(game.Editor().CursorCol(), 2);
}

TEST_F(BrenvikMapEditorTest, CursorStaysOnTheGridAndADrawnWallBlocks) {
  // Up and Left held at the corner do nothing; 'a' then Space lays plain ground on the tree.
  Script({{KeyAt(1, SDLK_UP, true), KeyAt(1, SDLK_LEFT, true), KeyAt(4, SDLK_UP, false), KeyAt(4, SDLK_LEFT, false)},
          TapKey(5, SDLK_a), TapKey(5, SDLK_SPACE), {QuitAt(6)}, Tap(7, platform::kB)});
  RunEditor();
  EXPECT_EQ(game.Editor().CursorCol(), 0);
  EXPECT_EQ(game.Editor().CursorRow(), 0);
  EXPECT_EQ(game.World().TileType(0, 0), 9);
  EXPECT_EQ(game.World().CellAt(0, 0).blocked, 0);
  // The close button (and on a PC the quit question's Yes) left the editor and its cursor.
  EXPECT_FALSE(game.World().EditorCursorShown());
}

TEST_F(BrenvikMapEditorTest, TKeyDropsThePortalsUntilTheMapIsReloaded) {
  TextWatch watch(Pictures()[Picture::Font], {{"Editor", 5, 20}, {"Brush: 0", 5, 30}});
  Script({TapKey(1, SDLK_t), TapKey(2, SDLK_e)});
  RunEditor();
  EXPECT_EQ(watch.Frames("Editor"), 3);
  EXPECT_EQ(watch.Frames("Brush: 0"), 3);
  EXPECT_EQ(game.World().CurrentMap(), 100);
  EXPECT_EQ(game.World().CellAt(5, 9).portalMap, 0);
  game.Player().playerX = 8;
  game.Player().playerY = 5;
  game.World().MovePlayer(Direction::Right);
  EXPECT_EQ(game.World().CurrentMap(), 100);  // no way out
  game.World().InstallMap(game.World().CurrentMap());
  EXPECT_EQ(game.World().CellAt(5, 9).portalMap, 102);
}

TEST_F(BrenvikMapEditorTest, EditorFramesAreThirtyMilliseconds) {
  std::vector<Uint32> flips;
  platform::SetFrameHook([&](SDL_Surface*, int) { flips.push_back(platform::Ticks()); });
  Script({TapKey(3, SDLK_e)});
  RunEditor();
  ASSERT_EQ(flips.size(), 4u);
  for (size_t i = 1; i < flips.size(); ++i) EXPECT_EQ(flips[i] - flips[i - 1], 30u);
}

TEST_F(BrenvikGameTest, WorldKeysOpenTheMenuTheEditorAndTheTalk) {
  game.World().NewGame();
  game.World().InstallMap(100);
  game.Player().playerX = 6;
  game.Player().playerY = 4;
  game.Player().facing = 'u';  // a tree
  TextWatch watch(Pictures()[Picture::Font], {{"View your card deck.", 12, 220}, {"Editor", 5, 20}, {"A tree.", 68, 200}});
  // Return opens the in-game menu (Return closes it), 'e' the editor ('e' closes it), Space
  // talks to the tree (Space closes the box), X the menu again (Y closes it); then leave.
  Script({TapKey(1, SDLK_RETURN), TapKey(2, SDLK_RETURN), TapKey(4, SDLK_e), TapKey(5, SDLK_e), TapKey(7, SDLK_SPACE),
          TapKey(8, SDLK_SPACE), Tap(10, platform::kX), Tap(11, platform::kY), {QuitAt(13)},
          {ButtonAt(13, platform::kB, true)}});
  testing::internal::CaptureStdout();
  game.RunWorld();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(watch.Frames("View your card deck."), 4);
  EXPECT_EQ(watch.Frames("Editor"), 2);
  EXPECT_EQ(watch.Frames("A tree."), 2);
  EXPECT_TRUE(LeftThroughTheQuestion());
}

}  // namespace
