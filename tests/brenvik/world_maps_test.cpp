// The world: the tile-type rule, the built-in maps' portals, unknown map names, the drawn view
// and the world map's choices.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "brenvik/game.h"
#include "tests/brenvik/fixture.h"
#include "brenvik/map_data.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::ClearScreen;
using brenvik_test::PixelAt;
using brenvik_test::QuitAt;
using brenvik_test::SameColour;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TapKey;
using brenvik_test::TextShown;

struct RuleCase {
  int code;
  std::vector<int> layers;  // -1 stands for the ground tile
  int playerLayer;
  int blocked;
};

const RuleCase kRules[] = {
    { 0, { 0},          0, 1},
    { 1, {-1, 18, 28},  1, 0},
    { 3, {-1, 18, 19},  2, 0},
    { 9, {-1},          0, 0},
    {12, {-1, 12},      1, 1},
    {14, {-1, 23},      0, 1},
    {19, {-1, 20},      1, 1},
    {20, { 1},          0, 0},
    {22, { 3},          0, 1},
    {30, {-1, 34},      0, 1},
    {42, {-1, 21},      1, 0},
    {46, {-1, 17},      0, 1},
    {99, { 2, 39},      1, 0},
};

TEST_F(BrenvikGameTest, TileTypeRuleSetsLayersPlayerLayerAndBlocking) {
  game.World().NewGame();  // Home: ground tile 2
  for (const RuleCase& c : kRules) {
    SCOPED_TRACE(c.code);
    game.World().SetTileType(4, 4, c.code);
    game.World().BuildCells();
    const Cell& cell = game.World().CellAt(4, 4);
    ASSERT_EQ(cell.layerCount, static_cast<int>(c.layers.size()));
    for (size_t k = 0; k < c.layers.size(); ++k) EXPECT_EQ(cell.layers[k], c.layers[k] < 0 ? 2 : c.layers[k]);
    EXPECT_EQ(cell.playerLayer, c.playerLayer);
    EXPECT_EQ(cell.blocked, c.blocked);
  }
}

TEST_F(BrenvikGameTest, CodesOutsideTheRuleLeaveTheCellAsItWas) {
  game.World().NewGame();
  game.World().SetTileType(4, 4, 10);  // a television: blocked, two layers
  game.World().BuildCells();
  for (int code : {27, 28, 34, 47, 100, -1}) {
    SCOPED_TRACE(code);
    game.World().SetTileType(4, 4, code);
    game.World().BuildCells();
    EXPECT_EQ(game.World().CellAt(4, 4).layerCount, 2);
    EXPECT_EQ(game.World().CellAt(4, 4).layers[1], 10);
    EXPECT_EQ(game.World().CellAt(4, 4).blocked, 1);
  }
}

TEST(BrenvikMapData, EveryPortalArrivesOnTheMatchingPortalBack) {
  for (const MapData& map : kMaps) {
    for (int i = 0; i < map.portalCount; ++i) {
      const Portal& p = map.portals[i];
      SCOPED_TRACE(testing::Message() << map.number << " portal at " << p.x << "," << p.y);
      // A portal is marked on the grid, or is the shop's staircase (16 up, 18 down).
      const int code = map.types[p.y][p.x];
      EXPECT_TRUE(code == 99 || code == 16 || code == 18) << code;
      if (p.map == 999) {
        EXPECT_EQ(p.arriveX, 9);
        EXPECT_EQ(p.arriveY, 5);
        continue;
      }
      const MapData* target = nullptr;
      for (const MapData& candidate : kMaps) {
        if (candidate.number == p.map) target = &candidate;
      }
      ASSERT_NE(target, nullptr);
      bool back = false;
      for (int j = 0; j < target->portalCount; ++j) {
        const Portal& q = target->portals[j];
        back = back || (q.x == p.arriveX && q.y == p.arriveY && q.map == map.number);
      }
      EXPECT_TRUE(back);
    }
  }
}

TEST_F(BrenvikGameTest, UnknownMapNumberOnlyClearsThePortals) {
  game.World().NewGame();
  game.World().LoadMap(107);
  game.World().LoadMap(99);
  EXPECT_EQ(game.World().CurrentMap(), 104);
  EXPECT_STREQ(game.World().PlaceName(), "Home");
  EXPECT_EQ(game.World().TileType(3, 1), 10);
  EXPECT_EQ(game.World().ObjectAt(5, 2), 52);
  EXPECT_EQ(game.World().CellAt(5, 9).portalMap, 0);
}

TEST_F(BrenvikGameTest, DrawWorldShowsThePlayerFacingHisWayAndThePlaceName) {
  game.World().NewGame();
  game.Player().facing = 'd';
  ClearScreen(Screen(), 0, 0, 0);
  game.World().Draw();
  EXPECT_TRUE(TextShown(Screen(), Pictures()[Picture::Font], "Home", 5, 5));
  // The player's cell (5, 5) sits at x 144, y 19 + 80; the head and body (the upper half of
  // tile 31) stand clear of the floor pieces drawn after him.
  const SDL_Color key{71, 108, 108, 0};
  const int tileX = 32 * 1, tileY = 50 * 3;
  int compared = 0;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 32; ++x) {
      const SDL_Color sprite = PixelAt(game.World().TileSheet(), tileX + x, tileY + y);
      if (SameColour(sprite, key)) continue;
      ++compared;
      EXPECT_TRUE(SameColour(PixelAt(Screen(), 144 + x, 99 + y), sprite)) << x << "," << y;
    }
  }
  EXPECT_GT(compared, 50);
  // In the editor the cursor is drawn instead of the player.
  game.World().ShowEditorCursor(9, 0);
  game.World().Draw();
  int stillPlayer = 0;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 32; ++x) {
      const SDL_Color sprite = PixelAt(game.World().TileSheet(), tileX + x, tileY + y);
      if (!SameColour(sprite, key) && SameColour(PixelAt(Screen(), 144 + x, 99 + y), sprite)) ++stillPlayer;
    }
  }
  EXPECT_LT(stillPlayer, compared / 2);
}

TEST_F(BrenvikGameTest, WorldMapChoicesWrapAndTravel) {
  game.World().NewGame();
  game.Player().playerX = 9;
  game.Player().playerY = 5;
  game.Player().facing = 'l';
  EXPECT_EQ(game.World().WorldMapChoice(), 1);  // Home at first
  // Left from Home wraps to Park; Right from Park wraps to Home, Right again: Card Shop.
  Script({Tap(1, platform::kLeft), Tap(4, platform::kRight), Tap(7, platform::kRight), TapKey(10, SDLK_SPACE)});
  game.World().ShowWorldMap();
  EXPECT_EQ(game.World().WorldMapChoice(), 2);
  EXPECT_EQ(game.World().CurrentMap(), 105);
  EXPECT_EQ(game.Player().playerX, 9);
  EXPECT_EQ(game.Player().playerY, 5);
  EXPECT_EQ(game.Player().facing, 'l');
  EXPECT_EQ(game.World().CellAt(5, 9).portalMap, 999);
  EXPECT_EQ(platform::FramesShown(), 11);

  // The choice is kept for the next visit; the close button leaves without travelling (on a PC
  // with Yes to the quit question).
  platform::Configure(platform::CurrentOptions());
  Script({Tap(1, platform::kLeft), {QuitAt(2)}, Tap(3, platform::kB)});
  game.World().ShowWorldMap();
  EXPECT_EQ(game.World().WorldMapChoice(), 1);
  EXPECT_EQ(game.World().CurrentMap(), 105);
}

}  // namespace
