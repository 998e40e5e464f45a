// The generated data as the game loads it: texts, tiles, palette, font and a playable map.
#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <utility>

#include "tests/morkvale/fixture.h"
#include "morkvale/gameserver.h"
#include "morkvale/globalvar.h"
#include "morkvale/mainmenu.h"
#include "morkvale/tables.h"

namespace mv = morkvale;

namespace {

// Checks the tables that hold the game's data once a game has started, so StartGame comes first in
// both tests. The first test compares menu texts, tiles, glyphs and colours entry by entry, using
// GlyphPixels, which adds up one glyph's cells in a font sheet laid out 16 glyphs to a row. With 8
// x 8 glyphs, 'A' (65) starts at pixel row 32, column 8. The second test walks the map outwards
// from one start cell and expects to meet the other.
int GlyphPixels(int code) {
  int n = 0;
  for (int l = 0; l < mv::chary; ++l)
    for (int k = 0; k < mv::charx; ++k)
      n += mv::fontdata[((code / 16) * mv::chary + l) * mv::fontx + (code % 16) * mv::charx + k];
  return n;
}

}  // namespace

TEST(MorkvaleData, StartsWithTheGeneratedFiles) {
  morkvale_test::StartGame();
  for (int k = 0; k < mv::kMenuItems; ++k) EXPECT_STREQ(mv::str_item[k], mv::menuitem[k]) << k;
  EXPECT_STREQ(mv::menuitem[0], " SINGLEPLAYER      ");
  EXPECT_STREQ(mv::menuitem[4], " EXIT GAME         ");

  EXPECT_GE(mv::tiletypes, 10);
  EXPECT_EQ(mv::tilechar[0], ' ');
  std::set<int> chars;
  for (int t = 1; t < 10; ++t) {
    chars.insert(mv::tilechar[t]);
    EXPECT_NE(mv::tilecolor[t], 0) << "tile " << t << " must not draw in black";
    EXPECT_LE(mv::tileblock[t], 9);
    EXPECT_GT(GlyphPixels(mv::tilechar[t]), 0) << "tile " << t << " has a glyph in the font";
  }
  // The set drops duplicates, so two tiles sharing a glyph would leave 8.
  EXPECT_EQ(chars.size(), 9u) << "map tiles 1..9 look different";

  EXPECT_EQ(mv::charx, 8);
  EXPECT_EQ(mv::chary, 8);
  EXPECT_GT(GlyphPixels('A'), 8);
  EXPECT_GT(GlyphPixels('@'), 8);
  EXPECT_GT(GlyphPixels(95), 0);
  EXPECT_GT(GlyphPixels(176), 0);
  EXPECT_GT(GlyphPixels(177), GlyphPixels(176));
  EXPECT_EQ(GlyphPixels(0), 0);
  EXPECT_EQ(GlyphPixels(' '), 0);

  // The colours the game gives roles to are visible on black and differ from one another.
  std::set<int> roles;
  for (int c : {1, 2, 3, 8, 9, 15}) {
    const int sum = mv::palette[3 * c] + mv::palette[3 * c + 1] + mv::palette[3 * c + 2];
    EXPECT_GT(sum, 150) << "colour " << c;
    // Packing the three channels into one number makes the set compare whole colours; two that
    // share a channel still count as different.
    roles.insert(mv::palette[3 * c] << 16 | mv::palette[3 * c + 1] << 8 | mv::palette[3 * c + 2]);
  }
  EXPECT_EQ(roles.size(), 6u);
}

TEST(MorkvaleData, PlayerAndMonstersStartOnFloorThatJoins) {
  morkvale_test::StartGame();
  // These stop the test rather than just record a failure, because the seen array below has 128
  // cells each way and a larger map would index past it.
  ASSERT_LT(mv::mapsizex[0], 128);
  ASSERT_LT(mv::mapsizey[0], 128);
  EXPECT_GE(mv::mapsizex[0], 39) << "the map fills at least the view";
  EXPECT_GE(mv::mapsizey[0], 28);
  auto open = [](int x, int y) {
    return mv::InsideLevel(x, y, 0) && mv::tileblock[mv::map[x][y][0]] <= mv::kBlockingAbove;
  };
  ASSERT_TRUE(open(2, 4));
  ASSERT_TRUE(open(22, 14));
  bool seen[128][128] = {};
  std::queue<std::pair<int, int>> todo;
  todo.push({2, 4});
  // A cell is marked when it is queued, not when it is taken out, so none is queued twice and
  // reached counts cells, not visits.
  seen[2][4] = true;
  int reached = 0;
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    ++reached;
    for (int m = 1; m <= 8; ++m) {
      const int nx = x + mv::table_movex[m], ny = y + mv::table_movey[m];
      // The open check has to come first: at the map's edge nx or ny can be -1, which must not
      // index seen.
      if (!open(nx, ny) || seen[nx][ny]) continue;
      seen[nx][ny] = true;
      todo.push({nx, ny});
    }
  }
  EXPECT_TRUE(seen[22][14]);
  EXPECT_GT(reached, 1000) << "a real dungeon, not a closet";
}
