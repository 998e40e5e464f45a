// The generated data as the game loads it: texts, tiles, palette, font and a playable map.
#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <utility>

#include "morkvale/main_loop.h"
#include "morkvale/main_menu.h"
#include "morkvale/server.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;
using MorkvaleData = morkvale_test::GameTest;

namespace {

// Adds up what Pixel gives over the whole glyph cell, so 0 means a blank glyph and a larger sum a
// denser one.
int GlyphPixels(const mv::Font& font, int code) {
  int n = 0;
  for (int l = 0; l < font.GlyphHeight(); ++l)
    for (int k = 0; k < font.GlyphWidth(); ++k) n += font.Pixel(code, k, l);
  return n;
}

}  // namespace

TEST_F(MorkvaleData, StartsWithTheGeneratedFiles) {
  StartGame();
  const mv::Font& font = game.GetConsole().GetFont();
  const mv::TileTable& tiles = game.Tiles();
  const mv::Palette& palette = game.GetPalette();
  for (int k = 0; k < mv::kMenuItems; ++k) EXPECT_STREQ(game.Strings().text[k], mv::kBuiltInMenuItems[k]) << k;
  // The blanks belong to the text: both items are padded to 19 characters.
  EXPECT_STREQ(mv::kBuiltInMenuItems[0], " SINGLEPLAYER      ");
  EXPECT_STREQ(mv::kBuiltInMenuItems[4], " EXIT GAME         ");

  // The loop below reads the tiles 1 to 9, so the table must hold at least ten.
  EXPECT_GE(tiles.count, 10);
  EXPECT_EQ(tiles.glyph[0], ' ');
  std::set<int> chars;
  // Tile 0 is left out because it is drawn as a blank.
  for (int t = 1; t < 10; ++t) {
    chars.insert(tiles.glyph[t]);
    EXPECT_NE(tiles.color[t], 0) << "tile " << t << " must not draw in black";
    EXPECT_LE(tiles.blocking[t], 9);
    EXPECT_GT(GlyphPixels(font, tiles.glyph[t]), 0) << "tile " << t << " has a glyph in the font";
  }
  // The set drops duplicates, so nine entries mean that no two of these tiles share a character.
  EXPECT_EQ(chars.size(), 9u) << "map tiles 1..9 look different";

  EXPECT_EQ(font.GlyphWidth(), 8);
  EXPECT_EQ(font.GlyphHeight(), 8);
  EXPECT_GT(GlyphPixels(font, 'A'), 8);
  EXPECT_GT(GlyphPixels(font, '@'), 8);
  EXPECT_GT(GlyphPixels(font, 95), 0);
  EXPECT_GT(GlyphPixels(font, 176), 0);
  EXPECT_GT(GlyphPixels(font, 177), GlyphPixels(font, 176));
  EXPECT_EQ(GlyphPixels(font, 0), 0);
  EXPECT_EQ(GlyphPixels(font, ' '), 0);

  // The colours the game gives roles to are visible on black and differ from one another.
  std::set<int> roles;
  for (int c : {1, 2, 3, 8, 9, 15}) {
    // A sum over the three parts lets a strong single hue pass: 255, 0, 0 is enough, while 50, 50,
    // 50 is exactly 150 and too dark.
    const int sum = palette.rgb[3 * c] + palette.rgb[3 * c + 1] + palette.rgb[3 * c + 2];
    EXPECT_GT(sum, 150) << "colour " << c;
    // Packs the three parts into one number, so colours with equal sums still count as different.
    roles.insert(palette.rgb[3 * c] << 16 | palette.rgb[3 * c + 1] << 8 | palette.rgb[3 * c + 2]);
  }
  EXPECT_EQ(roles.size(), 6u);
}

TEST_F(MorkvaleData, PlayerAndMonstersStartOnFloorThatJoins) {
  StartGame();
  const mv::Server& server = game.GetServer();
  EXPECT_TRUE(server.InsideLevel(39, 28, 0)) << "the map fills at least the view";
  // The bounds are checked first, so TileAt is not asked about cells off the map.
  auto open = [&](int x, int y) {
    return server.InsideLevel(x, y, 0) && !game.Tiles().Blocks(server.TileAt(x, y, 0));
  };

  ASSERT_TRUE(open(2, 4));
  ASSERT_TRUE(open(22, 14));
  // Holds coordinates 0 to 127 on each axis, which bounds the map this search can take.
  bool seen[128][128] = {};
  std::queue<std::pair<int, int>> todo;
  todo.push({2, 4});
  seen[2][4] = true;
  int reached = 0;
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    ++reached;
    // Code 0 is standing still; 1 to 8 are the steps the characters themselves can take.
    for (int m = 1; m <= 8; ++m) {
      const int nx = x + mv::kMoveDx[m], ny = y + mv::kMoveDy[m];
      // open comes before seen, because a neighbour of an edge cell may have a coordinate of -1.
      if (!open(nx, ny) || seen[nx][ny]) continue;
      // Marked when queued and not when taken out, so that no cell is queued twice and reached
      // counts each once.
      seen[nx][ny] = true;
      todo.push({nx, ny});
    }
  }
  EXPECT_TRUE(seen[22][14]);
  EXPECT_GT(reached, 1000) << "a real dungeon, not a closet";
}
