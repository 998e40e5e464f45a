// The isometric view, its depth order, the status bar, the minimap, text and the drawing helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "quarn/draw_kit.h"
#include "tests/quarn/game_fixture.h"
#include "quarn/particles.h"
#include "quarn/scene.h"
#include "tests/quarn/temp_dir.h"

namespace {

using quarn_test::OpenMaze;
using quarn_test::PixelAt;
using quarn_test::Replace;
using quarn_test::Rgb;
using quarn_test::SolidPiece;

// Checks drawing by setting up the fixture's game, drawing into its screen surface and reading
// single pixels back. Most scene tests place the player with OpenMaze, swap the real pictures for
// solid blocks of one colour and call DrawScene, so the colour at a chosen pixel tells which
// picture was drawn there last. Positions follow from the player's, because the view is centred on
// him. Where one test compares two scenes at the same pixels, it fills the screen in between, so
// that leftovers of the first cannot satisfy the second. Other tests call the drawing helpers, the
// loader or the particles directly and check surfaces, error text or the random sequence.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

// Puts objects straight into the world's draw list, so a test decides exactly what the scene has
// to sort.
class RenderTest : public quarn_test::GameFixture {
 protected:
  // x and y are world units, 16 to a cell, not cell numbers. The depth is their sum, the same
  // measure by which the player at (32, 32) has depth 64; an object at (48, 16) ties with him and
  // one at (48, 32) lies deeper.
  void AddObject(int x, int y, quarn::CellCode type, int variant) {
    quarn::DrawObject o;
    o.x = x;
    o.y = y;
    o.depth = x + y;
    o.type = static_cast<int32_t>(type);
    o.variant = variant;
    game.GetWorld().drawList.push_back(o);
  }
};

// On a light picture (the ice and marble wall sets, the intro's white) a text over the picture
// gets a dark edge all round and keeps its colour.
TEST_F(RenderTest, OutlinedTextHasADarkEdgeAllRoundAndKeepsItsColour) {
  // The text's inked pixels: yellow, as far as 16 bits and the font's smoothing keep it.
  auto Yellow = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 60; };
  // Counts either dark or yellow pixels in a box that starts ten pixels left of and above the text
  // position, so an edge drawn outside the letters is included.
  auto count = [this, Yellow](bool dark) {
    int n = 0;
    for (int y = 90; y < 125; ++y) {
      for (int x = 90; x < 200; ++x) {
        const Rgb c = PixelAt(game.GetDisplay().screen, x, y);
        n += dark ? (c.r < 64 && c.g < 64 && c.b < 64) : Yellow(c);
      }
    }
    return n;
  };
  // On white, a dark pixel can come only from an outline: smoothing yellow into white keeps red
  // and green high.
  SDL_FillRect(game.GetDisplay().screen, nullptr, SDL_MapRGB(game.GetDisplay().screen->format, 255, 255, 255));
  quarn::DrawText(game.Drawing(), "Ice", 100, 100, 255, 255, 0);
  EXPECT_EQ(count(true), 0) << "a plain text has no dark edge";
  SDL_FillRect(game.GetDisplay().screen, nullptr, SDL_MapRGB(game.GetDisplay().screen->format, 255, 255, 255));
  quarn::DrawOutlinedText(game.Drawing(), "Ice", 100, 100, 255, 255, 0);
  EXPECT_GT(count(true), 40);
  EXPECT_GT(count(false), 10) << "the text keeps its colour";
  // Dark on every side of the text's inked pixels: left, right, above, below.
  int left = 999, right = -1, top = 999, bottom = -1;
  // Finds the smallest box around the yellow pixels. The start values are reversed (999 and -1),
  // so the first hit sets all four sides, and with no hit left stays greater than right, which the
  // assertion below catches.
  for (int y = 90; y < 125; ++y) {
    for (int x = 90; x < 200; ++x) {
      if (!Yellow(PixelAt(game.GetDisplay().screen, x, y))) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_LT(left, right);
  // Looser than the limit in count, because smoothing may mix the edge with its surroundings.
  // White sums to 765 and pure yellow to 510, so neither passes for an edge.
  auto darkish = [this](int x, int y) {
    const Rgb c = PixelAt(game.GetDisplay().screen, x, y);
    return c.r + c.g + c.b < 400;
  };
  bool leftEdge = false, rightEdge = false, topEdge = false, bottomEdge = false;
  // Looks one pixel outside the box on each side. One dark pixel per side is enough, since a
  // letter touches its box only in places.
  for (int y = top; y <= bottom; ++y)
    leftEdge = leftEdge || darkish(left - 1, y), rightEdge = rightEdge || darkish(right + 1, y);
  for (int x = left; x <= right; ++x)
    topEdge = topEdge || darkish(x, top - 1), bottomEdge = bottomEdge || darkish(x, bottom + 1);
  EXPECT_TRUE(leftEdge && rightEdge && topEdge && bottomEdge);
}

// The player's cell (5, 7) is world (80, 112) and projects to (160, 120). With dx and dy measured
// from him, the expected anchor is x = 160 + dx - dy and y = 120 + (dx + dy) / 2. For (96, 112),
// dx is 16 and dy 0, which gives (176, 128).
TEST_F(RenderTest, ProjectionAnchorsThePlayersCellAtTheCentre) {
  OpenMaze(game, 20, 5, 7);
  struct Case {
    int wx, wy, x, y;
    bool visible;
  };
  const Case cases[] = {
      {80, 112, 160, 120, true},    // the player's own cell
      {96, 112, 176, 128, true},    // one cell +x: right and down
      {80, 128, 144, 128, true},    // one cell +y: left and down
      {80 - 10 * 16, 112, 0, 40, true},
      {80 - 11 * 16, 112, -16, 32, true},
      {80 + 16 * 10, 112, 320, 200, false},  // X reaches 320
      {80, 112 - 16 * 20, 480, -40, false},
  };
  for (const Case& c : cases) {
    const quarn::Anchor a = quarn::Project(game.GetWorld().player, c.wx, c.wy);
    EXPECT_EQ(a.x, c.x) << c.wx << "," << c.wy;
    EXPECT_EQ(a.y, c.y) << c.wx << "," << c.wy;
    EXPECT_EQ(quarn::IsVisible(a), c.visible) << c.wx << "," << c.wy;
  }
  // Both limits are tested from each side: x is visible from -32 to 319 and y from -32 to 271. The
  // margin lets a picture whose anchor is off the screen still reach into it.
  EXPECT_TRUE(quarn::IsVisible({-32, -32}));
  EXPECT_TRUE(quarn::IsVisible({319, 271}));
  EXPECT_FALSE(quarn::IsVisible({-33, 0}));
  EXPECT_FALSE(quarn::IsVisible({0, 272}));
}

// A wide player picture overlaps the wall of the next cell in x; which colour wins shows the order.
TEST_F(RenderTest, WallOfEqualDepthIsCoveredByThePlayerAndADeeperOneCoversHim) {
  // Cell (2, 2) puts the player at world (32, 32), so his depth is 64.
  OpenMaze(game, 20, 2, 2);
  game.GetWorld().player.direction = quarn::PlusY;
  // 64 pixels wide instead of the usual 32, so that he reaches x = 200, where both walls can
  // compete with him for the same pixel.
  Replace(game.GetPictures().player[0], SolidPiece(64, 48, 0, 255, 0));
  Replace(game.GetWalls().piece[3], SolidPiece(32, 48, 255, 0, 0));
  Replace(game.GetWalls().piece[5], SolidPiece(32, 48, 0, 0, 255));

  AddObject(48, 16, quarn::CellCode::Wall, 3);  // depth 64, the player's depth: drawn at (192, 87)
  quarn::DrawScene(game.SceneParts());
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 200, 100), kGreen) << "the player covers a wall of his own depth";

  // Both the pixels and the list must go: the old wall would otherwise be drawn again beside the
  // new one.
  SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
  game.GetWorld().drawList.clear();
  AddObject(48, 32, quarn::CellCode::Wall, 5);  // depth 80: drawn at (176, 95)
  quarn::DrawScene(game.SceneParts());
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 200, 100), kBlue) << "a deeper wall covers the player";
  // Left of the wall, which starts at x = 176, so the player must still show here. This proves
  // that he was drawn and then covered, not left out.
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 165, 90), kGreen);
}

TEST_F(RenderTest, TheMinotaurIsDrawnInDepthOrderButNeverOnTheBonusLevel) {
  OpenMaze(game, 20, 4, 4);
  game.GetWorld().player.direction = quarn::PlusY;
  game.GetWorld().minotaur.direction = quarn::PlusY;
  Replace(game.GetPictures().player[0], SolidPiece(32, 48, 0, 255, 0));
  Replace(game.GetPictures().minotaur[0], SolidPiece(32, 48, 255, 0, 0));
  // The two 32-pixel pictures overlap from x = 176 to 191. Pixel 180 therefore shows which came
  // last, while 165 belongs to the player alone.
  game.GetWorld().minotaur.x = 80;  // one cell +x: drawn at (176, 95), after the player
  game.GetWorld().minotaur.y = 64;
  quarn::DrawScene(game.SceneParts());
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 180, 100), kRed);
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 165, 100), kGreen);

  SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
  game.GetWorld().level.levelInCycle = quarn::kBonusLevel;
  quarn::DrawScene(game.SceneParts());
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 180, 100), kGreen) << "no Minotaur on the bonus level";
  // x = 200 lies inside the Minotaur's picture but right of the player's, so black here means that
  // the Minotaur was not drawn at all, not merely covered.
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 200, 100), kBlack);
}

TEST_F(RenderTest, FloorIsDrawnOnlyOnOpenCellsAndLiftsApplyByType) {
  OpenMaze(game, 20, 5, 5);
  Replace(game.GetWalls().piece[quarn::kFloorPiece], SolidPiece(32, 15, 0, 0, 255));
  Replace(game.GetPictures().objects[0], SolidPiece(32, 30, 255, 0, 0));
  game.GetWorld().level.bobPhase = 4.0f;       // bob 10: the key stands 26 pixels above its anchor
  AddObject(96, 80, quarn::CellCode::Key, 0);  // anchor (176, 128)
  quarn::DrawScene(game.SceneParts());
  // One pixel in from the corner of the tile at anchor (160, 120).
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 161, 121), kBlue) << "floor of the player's cell";
  // The anchor's y is 128, and 128 - 26 = 102 is the key's first row; the row above it must not be
  // red, which fixes the lift to the pixel.
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 180, 102), kRed) << "the key's top, 26 pixels up";
  EXPECT_NE(PixelAt(game.GetDisplay().screen, 180, 101), kRed);
  // The border (x = 0) is wall: no floor where its cells project.
  const quarn::Anchor border = quarn::Project(game.GetWorld().player, 0, 80);
  // The border cell's anchor is (80, 80), so this reads (96, 87), the middle of where its tile
  // would be. The open neighbour at world (16, 80) has its tile at (96, 88), just one row lower,
  // so a larger offset would hit that floor.
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, border.x + 16, border.y + 7), kBlack);
}

TEST_F(RenderTest, AnnouncementRisesInNineteenFramesStaysAndSinksAway) {
  OpenMaze(game, 20, 5, 5);
  game.GetWorld().level.announcedTreasure = 3;
  // The time shown is measured from this stamp, so it must be the current virtual time.
  game.GetWorld().level.announcementTime = platform::Ticks();
  ASSERT_EQ(game.GetRender().announceY, 240);
  int frames = 0;
  // From 240 to 202 is 38 pixels, two per frame over 19 frames. The clock is not advanced here, so
  // the rise depends on frames drawn and not on time. The limit of 100 ends the loop if the text
  // never arrives.
  while (game.GetRender().announceY > 202 && frames < 100) {
    quarn::DrawScene(game.SceneParts());
    ++frames;
  }
  EXPECT_EQ(frames, 19);
  platform::AdvanceClock(3990);
  quarn::DrawScene(game.SceneParts());
  EXPECT_EQ(game.GetRender().announceY, 202) << "it stays until four seconds have passed";
  // Brings the total to exactly 4000 ms, the first moment at which it sinks, here by one pixel.
  platform::AdvanceClock(10);
  quarn::DrawScene(game.SceneParts());
  EXPECT_EQ(game.GetRender().announceY, 203);
  frames = 0;
  while (game.GetWorld().level.announcedTreasure != 0 && frames < 1000) {
    // The announcement ends by time, so the clock has to move. The remaining 2000 ms take 125
    // steps of 16 ms, well under the limit of 1000.
    platform::AdvanceClock(16);
    quarn::DrawScene(game.SceneParts());
    ++frames;
  }
  EXPECT_EQ(game.GetWorld().level.announcedTreasure, 0);
  EXPECT_GE(platform::Ticks() - game.GetWorld().level.announcementTime, 6000u);
  EXPECT_EQ(game.GetRender().announceY, 240) << "back at the bottom for the next one";
}

TEST_F(RenderTest, StatusBarIconsFollowKeyMapAndTreasureStates) {
  OpenMaze(game, 20, 5, 5);
  for (int i = 0; i < quarn::kIconPieces; ++i) {
    // Each icon carries its index in its red value: 40 for icon 0, 80 for icon 1, up to 240 for
    // icon 5, which still fits in a byte.
    Replace(game.GetPictures().icons[i], SolidPiece(16, 16, static_cast<Uint8>(40 * (i + 1)), 0, 0));
  }
  struct Case {
    int keyState, mapCarried, treasureState;
    int keyIcon, mapIcon, treasureIcon;  // -1: none
  };
  const Case cases[] = {
      {0, 0, 0, 0, 2, 4},
      {1, 1, 1, 1, 3, 5},
      {-1, 0, -1, -1, 2, -1},
  };
  // Adding 20 rounds to the nearest multiple of 40, so the few low bits lost in a 16-bit pixel do
  // not matter: red 120 or 123 both give icon 2. Black, where nothing was drawn, gives -1.
  auto iconAt = [this](int x) {
    const Rgb c = PixelAt(game.GetDisplay().screen, x + 8, 228);
    return c.g == 0 && c.b == 0 && c.r > 0 ? (c.r + 20) / 40 - 1 : -1;  // 40 (i + 1) read back
  };
  for (const Case& c : cases) {
    game.GetWorld().level.keyState = c.keyState;
    game.GetWorld().level.mapCarried = c.mapCarried;
    game.GetWorld().level.treasureState = c.treasureState;
    // Without the bar's own picture behind the icons, a place with no icon stays black, which
    // iconAt needs to report -1.
    quarn::FreePicture(game.GetPictures().status);
    SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
    quarn::DrawScene(game.SceneParts());
    EXPECT_EQ(iconAt(256), c.keyIcon);
    EXPECT_EQ(iconAt(276), c.mapIcon);
    EXPECT_EQ(iconAt(296), c.treasureIcon);
  }
}

TEST_F(RenderTest, MinimapMarksThePlayerAndOnlyOffTheBonusLevelTheMinotaur) {
  OpenMaze(game, 20, 3, 4);
  Replace(game.GetPictures().minimap, SolidPiece(40, 40, 0, 0, 0));
  game.GetWorld().minotaur.x = 10 * 16;
  game.GetWorld().minotaur.y = 12 * 16;
  game.GetWorld().level.minimapShown = 1;
  quarn::DrawScene(game.SceneParts());
  // The 40-pixel map is centred on (160, 120), so its corner is (140, 100).
  const int left = 160 - 20, top = 120 - 20;
  // A cell is two by two map pixels, and d walks through all four. The player's cell (3, 4) starts
  // at (6, 8) on the map and the Minotaur's cell (10, 12) at (20, 24).
  for (int d = 0; d < 4; ++d) {
    EXPECT_EQ(PixelAt(game.GetDisplay().screen, left + 6 + d % 2, top + 8 + d / 2), kGreen);
    EXPECT_EQ(PixelAt(game.GetDisplay().screen, left + 20 + d % 2, top + 24 + d / 2), kRed);
  }
  game.GetWorld().level.levelInCycle = quarn::kBonusLevel;
  SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
  quarn::DrawScene(game.SceneParts());
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, left + 20, top + 24), kBlack);
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, left + 6, top + 8), kGreen);
}

TEST_F(RenderTest, DrawFrameLaysOutCornersEdgesAndMiddle) {
  for (int i = 0; i < quarn::kFramePieces; ++i) {
    Replace(game.GetPictures().frame[i], SolidPiece(16, 16, static_cast<Uint8>(20 * (i + 1)), 0, 0));
  }
  quarn::DrawFrame(game.Drawing(), 8, 4, 4, 3);
  // Pieces 1, 4 and 7 repeat across the width, and pieces 3 to 5 form the middle row.
  const int expected[3][4] = {{0, 1, 1, 2}, {3, 4, 4, 5}, {6, 7, 7, 8}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const Rgb c = PixelAt(game.GetDisplay().screen, 8 + 16 * column + 8, 4 + 16 * row + 8);
      // The 8 makes up for low bits lost in a 16-bit pixel. Piece 4 is written as red 100 and may
      // come back as 96: (96 + 8) / 20 - 1 is 4, whereas 96 / 20 - 1 would give 3.
      EXPECT_EQ((c.r + 8) / 20 - 1, expected[row][column]) << row << "," << column;
    }
  }
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 8 + 64, 12), kBlack) << "four tiles wide, no more";
}

TEST_F(RenderTest, PutPixelWritesEveryDepthAndSkipsPointsOutside) {
  for (int bpp : {8, 16, 24, 32}) {
    // Zero masks let SDL choose its default layout for each depth.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 3, bpp, 0, 0, 0, 0);
    ASSERT_NE(s, nullptr) << bpp;
    SDL_FillRect(s, nullptr, 0);
    // PutPixel writes into the surface's memory, so the surface is locked around the calls.
    SDL_LockSurface(s);
    quarn::PutPixel(s, 2, 1, 255, 255, 255);
    // x = 4 equals the width, the first column outside. Written anyway, it would land in the row's
    // padding or in the next row.
    quarn::PutPixel(s, 4, 1, 255, 255, 255);  // outside: skipped
    quarn::PutPixel(s, -1, 0, 255, 255, 255);
    SDL_UnlockSurface(s);
    const Uint32 white = SDL_MapRGB(s->format, 255, 255, 255);
    // Pixel (2, 1) lies one pitch plus two pixels into the memory; the pitch may be larger than
    // the width times the pixel size.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + s->pitch + 2 * s->format->BytesPerPixel;
    Uint32 v = 0;
    // Puts the value together byte by byte, lowest first, because a 24-bit pixel has no integer
    // type of its own size.
    for (int i = 0; i < s->format->BytesPerPixel; ++i) v |= static_cast<Uint32>(p[i]) << (8 * i);
    EXPECT_EQ(v, white) << bpp;
    int lit = 0;
    for (int y = 0; y < 3; ++y) {
      // Goes over the whole pitch, padding included, so a stray write past the end of a row is
      // counted too.
      for (int x = 0; x < s->pitch; ++x) lit += static_cast<const Uint8*>(s->pixels)[y * s->pitch + x] != 0;
    }
    // At most, not exactly: white at 32 bits leaves the unused fourth byte at zero.
    EXPECT_LE(lit, s->format->BytesPerPixel) << bpp << ": only the one pixel was written";
    SDL_FreeSurface(s);
  }
}

// The game cannot be played without its pictures: the first missing sheet is named.
TEST_F(RenderTest, AMissingSheetIsNamed) {
  quarn_test::TempDir dir;
  // Drops the pictures the fixture's game may hold, so that the scene drawn below has none to fall
  // back on.
  quarn::FreeGraphics(game.GetPictures(), game.GetWalls());
  EXPECT_EQ(quarn::LoadGraphics(game.GetPictures(), game.GetDisplay().screen),
            "media/qelgs.bmp: No such file or directory");
  OpenMaze(game, 20, 5, 5);
  // An object in view whose picture is absent, so the scene has to pass over a missing piece and
  // not just an empty list.
  AddObject(96, 80, quarn::CellCode::Treasure, 19);
  quarn::DrawScene(game.SceneParts());  // draws what exists, and nothing of what is absent
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 160, 100), kBlack);
}

TEST_F(RenderTest, TheGamesSheetsCutIntoTheirPieces) {
  struct Case {
    SDL_Surface* const* pieces;
    int count, w, h;
    const char* file;
  };
  const quarn::Pictures& p = game.GetPictures();
  // Single pictures are passed by address, as arrays of one, so the same loop handles them and the
  // cut sheets.
  const Case cases[] = {
      {&p.logoBlock, 1, 30, 30, "qelgs"},         {&p.silverLogo, 1, 76, 29, "qelsilver"},
      {&p.menuBack, 1, 144, 240, "backmenu"},      {p.glow, 3, 32, 48, "bright"},
      {&p.status, 1, 320, 24, "status"},           {p.objects, 4, 32, 30, "objects"},
      {p.icons, 6, 16, 16, "icons"},               {p.heart, 3, 16, 16, "heart"},
      {p.player, 20, 32, 48, "teseo"},             {p.minotaur, 20, 32, 48, "minotauro"},
      {p.treasures, 20, 32, 32, "treasures"},      {p.treasureIcons, 20, 16, 16, "treasures_icon"},
      {p.frame, 9, 16, 16, "record-table"},
  };
  for (const Case& c : cases) {
    if (!std::filesystem::exists(std::string("media/") + c.file + ".bmp")) continue;  // not drawn yet
    for (int i = 0; i < c.count; ++i) {
      // Stops the test before the null pointer would be used in the size checks.
      ASSERT_NE(c.pieces[i], nullptr) << c.file << " " << i;
      EXPECT_EQ(c.pieces[i]->w, c.w) << c.file;
      EXPECT_EQ(c.pieces[i]->h, c.h) << c.file;
      // The colour key is what leaves a piece's background transparent when it is drawn.
      EXPECT_TRUE(c.pieces[i]->flags & SDL_SRCCOLORKEY) << c.file;
    }
  }
}

TEST_F(RenderTest, ParticlesStopAtAHundredAndStayOnTheScreen) {
  game.GetRandom().Seed(11);
  // A particle is born in about one frame of ten, so 3000 frames offer some 300 births, far more
  // than the limit of 100.
  for (int i = 0; i < 3000; ++i)
    quarn::FallingParticles(game.GetDisplay().screen, game.GetRender().particles, game.GetRandom());
  EXPECT_EQ(game.GetRender().particles.size(), static_cast<size_t>(quarn::kMaxParticles));
  for (const quarn::Particle& p : game.GetRender().particles) {
    EXPECT_GE(p.y, 0.0);
    EXPECT_LT(p.y, 240.0);
    EXPECT_LE(p.swayPhase, 1.2);
    EXPECT_GE(p.swayPhase, -1.2);
  }
}

// The particles draw from the game's one random sequence in a fixed order; nothing else drawn does.
TEST_F(RenderTest, ParticlesTakeTheirRandomNumbersInOrderAndTheSceneTakesNoneOtherwise) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    game.GetRender().particles.clear();
    // A second source with the same seed foretells the numbers the game will draw. They must be
    // taken in the same order: birth, x, phase, and then the number after them.
    platform::RandomSource expected(seed);
    const int spawn = expected.Next();
    const int x = expected.Next();
    const int phase = expected.Next();
    const int next = expected.Next();
    game.GetRandom().Seed(seed);
    quarn::FallingParticles(game.GetDisplay().screen, game.GetRender().particles, game.GetRandom());
    // True when the last digit is 9, one case in ten.
    if (spawn % 10 > 8) {
      ASSERT_EQ(game.GetRender().particles.size(), 1u) << seed;
      // The new particle has already moved 0.5 to the left in its first frame: a draw of 400 gives
      // 400 % 380 + 20 - 0.5 = 39.5.
      EXPECT_EQ(game.GetRender().particles[0].x, x % 380 + 20 - 0.5);
      EXPECT_EQ(game.GetRender().particles[0].swayPhase, (phase % 100) / 100.0 + 0.2);
      EXPECT_EQ(game.GetRandom().Next(), next);
    } else {
      EXPECT_TRUE(game.GetRender().particles.empty()) << seed;
      // Only the birth number was used up, so the game's next number is the second of the
      // sequence, held here in x.
      EXPECT_EQ(game.GetRandom().Next(), x) << "one draw when no particle is born";
    }
  }
  OpenMaze(game, 20, 5, 5);
  game.GetWorld().level.treasureState = 0;
  // A running announcement adds its drawing to the ten frames, so that it too is shown to take no
  // random number.
  game.GetWorld().level.announcedTreasure = 2;
  game.GetRandom().Seed(9);
  for (int i = 0; i < 10; ++i) quarn::DrawScene(game.SceneParts());
  // The first number of a fresh source with seed 9; any draw during the ten frames would have
  // moved the game's sequence past it.
  EXPECT_EQ(game.GetRandom().Next(), platform::RandomSource(9).Next())
      << "without particles the scene draws no random number";
}

TEST_F(RenderTest, DrawTextDrawsWithTheFontAndNothingWithoutText) {
  quarn::DrawText(game.Drawing(), nullptr, 10, 10, 255, 255, 255);
  quarn::DrawText(game.Drawing(), "", 10, 10, 255, 255, 255);
  EXPECT_EQ(PixelAt(game.GetDisplay().screen, 12, 16), kBlack);
  ASSERT_NE(game.GetDisplay().font, nullptr) << "the data directory holds the font";
  quarn::DrawText(game.Drawing(), "MMMM", 10, 10, 255, 255, 255);
  int lit = 0;
  for (int y = 10; y < 26; ++y) {
    // Counts clearly lit pixels in a 40 by 16 box at the text position; the limit below is low
    // enough not to depend on the exact letter shapes.
    for (int x = 10; x < 50; ++x) lit += PixelAt(game.GetDisplay().screen, x, y).r > 128;
  }
  EXPECT_GT(lit, 40);
}

}  // namespace
