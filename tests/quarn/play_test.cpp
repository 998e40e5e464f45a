// Play, pause and caught screens: walking, the Minotaur's choosers, items, door, bonus clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/quarn/game_fixture.h"
#include "quarn/maze_generator.h"
#include "quarn/menu.h"
#include "quarn/minotaur.h"
#include "quarn/play.h"
#include "quarn/lang/language_catalog.h"
#include "tests/pc_only.h"

namespace {

using quarn::CellCode;
using quarn_test::OpenMaze;

// Positions of the player, the Minotaur and lying things are in pixels while maze.cell is indexed
// by cell, so the tests multiply by this to place something and divide by it to look up its cell.
constexpr int kCell = quarn::kCellPixels;

// Every test starts in play on a maze of size 20 with the player standing in cell (5, 5). The
// tests write the world's fields directly, run frames and read the fields back, so a loop has to
// restore whatever an earlier round changed, mostly by calling OpenMaze again.
class PlayTest : public quarn_test::GameFixture {
 protected:
  // The base class goes first because the maze and the screen are put on the game it prepares.
  void SetUp() override {
    GameFixture::SetUp();
    OpenMaze(game, 20, 5, 5);
    game.SetScreen(quarn::Play);
  }

  // Asks the pad which buttons are down and lets go of just those, so a case need not remember
  // what it held and no release is sent for an untouched button.
  void ReleaseAll() {
    for (int b = 0; b < platform::kButtonCount; ++b) {
      if (platform::PadButton(game.GetDisplay().joystick, b)) Hold(b, false);
    }
  }

  // One frame sees the button down and the next sees it up, so a following press counts as a new
  // one. A tap therefore costs two frames, 32 ms of game time.
  void Tap(int button) {
    Hold(button, true);
    Frame();
    Hold(button, false);
    Frame();
  }

  // Puts the thing in the maze and in the drawing list. A cell holds one code, so a second thing
  // on the same cell replaces the first one's code while both stay in the list. The level's own
  // fields, such as keyX or treasureX, are left to the caller.
  void AddObject(int cellX, int cellY, CellCode type) {
    game.GetWorld().maze.cell[cellX][cellY] = type;
    quarn::DrawObject o;
    o.x = cellX * kCell;
    o.y = cellY * kCell;
    o.depth = o.x + o.y;
    o.type = static_cast<int32_t>(type);
    quarn::InsertDrawObject(game.GetWorld().drawList, o);
  }

  // The number of draws `run` makes from the game's random source.
  template <typename F>
  int Draws(unsigned seed, F run) {
    // The count is found by position: after `run` one more number is taken, and a second source
    // with the same seed is stepped until it gives that number. If `run` draws twice, the extra
    // number is the third of the sequence, which the replay reaches at n = 2.
    game.GetRandom().Seed(seed);
    run();
    const int after = game.GetRandom().Next();
    platform::RandomSource replay(seed);
    for (int n = 0; n < 1000; ++n) {
      if (replay.Next() == after) return n;
    }
    // No match within 1000 numbers. No test expects -1, so this fails the comparison instead of
    // passing as a count.
    return -1;
  }
};

// With several buttons held, a later direction replaces an earlier one only if its cell is open. A
// blocked button neither moves nor turns the player.
TEST_F(PlayTest, HeldButtonsChooseTheWayLaterTestsWinningWhenOpen) {
  struct Case {
    std::vector<int> buttons;
    std::vector<std::pair<int, int>> walls;  // cells around (5, 5) made wall
    int moving;
    quarn::Direction direction;
  };
  using namespace platform;
  // Down and up together give +y while (5, 6) is open and -y once it is a wall. Each diagonal
  // gives one axis only, for example up-left gives -x. In the last case the wall at (6, 5) stops
  // the step, and the direction stays at the -y set beforehand.
  const Case cases[] = {
      {{kDown, kUp}, {}, 1, quarn::PlusY},
      {{kDown, kUp}, {{5, 6}}, 1, quarn::MinusY},
      {{kLeft, kRight}, {}, 1, quarn::PlusX},
      {{kUpLeft}, {}, 1, quarn::MinusX},
      {{kDownRight}, {}, 1, quarn::PlusX},
      {{kUpRight}, {}, 1, quarn::MinusY},
      {{kDownLeft}, {}, 1, quarn::PlusY},
      {{kRight}, {{6, 5}}, 0, quarn::MinusY},
  };
  for (const Case& c : cases) {
    OpenMaze(game, 20, 5, 5);
    // Direction and frame get known values first: the blocked case must keep this direction, and
    // frame 3 must have been put back to 0 by standing still.
    game.GetWorld().player.direction = quarn::MinusY;
    game.GetWorld().player.frame = 3.0f;
    for (auto [x, y] : c.walls) game.GetWorld().maze.cell[x][y] = CellCode::Wall;
    for (int b : c.buttons) Hold(b, true);
    Frame();
    // Let go before the checks, so that the next case starts with nothing held.
    ReleaseAll();
    EXPECT_EQ(game.GetWorld().player.moving, c.moving) << c.buttons.front();
    EXPECT_EQ(game.GetWorld().player.direction, c.direction) << c.buttons.front();
    if (!c.moving) {
      EXPECT_EQ(game.GetWorld().player.frame, 0.0f) << "a standing player shows frame 0";
    }
  }
  // The last case left a wall at (6, 5), so the maze is opened afresh before the door takes that
  // cell.
  OpenMaze(game, 20, 5, 5);
  game.GetWorld().maze.cell[6][5] = CellCode::ExitDoor;
  Hold(kRight, true);
  Frame();
  EXPECT_EQ(game.GetWorld().player.moving, 0) << "the closed door blocks like a wall";
}

// Shows that a step outlives its button: one frame of holding is enough to carry the player a
// whole cell, and he stops exactly on it.
TEST_F(PlayTest, AStepOnceStartedEndsOnTheNextCellAndTicksOncePerCell) {
  Hold(platform::kRight, true);
  Frame();
  Hold(platform::kRight, false);
  // A cell takes 8 frames, as the walk below shows (two cells in 16), so 11 frames in all leave
  // three in which a player who failed to stop would be seen moving on.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(game.GetWorld().player.x, 6 * kCell);
  EXPECT_EQ(game.GetWorld().player.y, 5 * kCell);
  EXPECT_EQ(game.GetWorld().player.moving, 0);
  EXPECT_EQ(game.GetWorld().player.frame, 0.0f);

  // The picture counter starts from 0 and grows by a quarter a frame: 1 after the 4th frame, 3
  // after the 12th and 4 after the 16th. The two step sounds are thus 8 frames apart, the time of
  // one cell.
  Hold(platform::kRight, true);
  std::vector<float> frames;
  for (int i = 0; i < 16; ++i) {
    Frame();
    frames.push_back(game.GetWorld().player.frame);
  }
  EXPECT_EQ(frames[3], 1.0f) << "the 4th frame of the walk sounds the first step";
  EXPECT_EQ(frames[11], 3.0f) << "one cell later the second";
  EXPECT_EQ(frames[15], 4.0f);
  EXPECT_EQ(game.GetWorld().player.x, 8 * kCell);
}

// The player only holds right: he passes the key in cell 10, is stopped in cell 18 by the door in
// cell 19, and goes through once it has faded. The loop ends when levelsPlayed changes, which
// means the next level has begun.
TEST_F(PlayTest, KeyOpensTheDoorWhichFadesBeforeTheWayIsFreeAndTheExitEndsTheLevel) {
  game.GetWalls().count = quarn::CountWallSets();
  game.GetWorld().level.levelInCycle = 1;
  game.GetWorld().level.levelsPlayed = 1;
  // The exit is given in cells, but the key's place below is in pixels.
  game.GetWorld().level.exitX = 19;
  game.GetWorld().level.exitY = 5;
  AddObject(19, 5, CellCode::ExitDoor);
  AddObject(10, 5, CellCode::Key);
  // Key state 0 means that the key still lies in the maze; 1 means carried, and -1 stands for a
  // level without a key.
  game.GetWorld().level.keyState = 0;
  game.GetWorld().level.keyX = 10 * kCell;
  game.GetWorld().level.keyY = 5 * kCell;
  Hold(platform::kRight, true);
  bool blocked = false;
  int fadingFrames = 0;
  // The walk from cell 5 to cell 19 takes 14 * 8 = 112 frames and the fade 13 at most on top, so
  // 200 is only a stop for a player who never gets through.
  for (int i = 0; i < 200 && game.GetWorld().level.levelsPlayed == 1; ++i) {
    Frame();
    // The fade value is negative while the door is not fading. It is read after the frame, so the
    // 13th frame, which opens the door, is not counted and 12 remain.
    if (game.GetWorld().level.doorFade >= 0) ++fadingFrames;
    // Being stopped here also shows that the fade does not begin when the key is taken: the 8
    // cells from the key to the door take about 64 frames, and the fade would long be over.
    if (game.GetWorld().maze.cell[19][5] == CellCode::ExitDoor && game.GetWorld().player.x == 18 * kCell)
      blocked = true;
    // Checked after every frame: while the cell still holds the door, the player is not even a
    // pixel past cell 18.
    EXPECT_FALSE(game.GetWorld().maze.cell[19][5] == CellCode::ExitDoor && game.GetWorld().player.x > 18 * kCell);
  }
  EXPECT_TRUE(blocked) << "the player waited at the door while it faded";
  EXPECT_EQ(fadingFrames, 12) << "the door fades out over 13 frames, the last of which opens it";
  EXPECT_EQ(game.GetWorld().level.levelsPlayed, 2);
  EXPECT_EQ(game.GetRecords().current.levels, 1);
  EXPECT_EQ(game.Screen(), quarn::Play);
}

// The five small diamonds are collected by walking, and the big one, whose place the game picks,
// by putting the player on it. Taking it ends the level and the cycle starts again at 1.
TEST_F(PlayTest, FiveDiamondsBringOutTheBigOneWhichEndsTheBonusLevel) {
  game.GetWalls().count = quarn::CountWallSets();
  game.GetWorld().level.levelInCycle = quarn::kBonusLevel;
  game.GetWorld().level.levelsPlayed = 5;
  game.GetWorld().level.diamondsTaken = 0;
  game.GetWorld().level.bonusTimeLimit = 30;
  // Start and current time are made equal so that no bonus time has passed yet; otherwise the 30
  // seconds could be over before the diamonds are reached.
  game.GetBonus().start = game.GetBonus().current = platform::Ticks();
  // The diamonds lie in cells 7, 9, 11, 13 and 15 of the player's row. The last is 10 cells away,
  // or 80 frames, within the 100 allowed below.
  for (int k = 0; k < 5; ++k) {
    AddObject(7 + 2 * k, 5, CellCode::Diamond);
    game.GetWorld().level.diamondX[k] = (7 + 2 * k) * kCell;
    game.GetWorld().level.diamondY[k] = 5 * kCell;
  }
  // Slot 5 belongs to the big diamond, and 0 here means that it is not out yet; the check for more
  // than 0 below relies on this.
  game.GetWorld().level.diamondX[5] = 0;
  Hold(platform::kRight, true);
  for (int i = 0; i < 100 && game.GetWorld().level.diamondsTaken < 5; ++i) Frame();
  ReleaseAll();
  ASSERT_EQ(game.GetWorld().level.diamondsTaken, 5);
  EXPECT_EQ(game.GetRecords().current.diamonds, 5);
  // The place is copied now because the frame that takes the diamond also begins another level.
  const int bx = game.GetWorld().level.diamondX[5], by = game.GetWorld().level.diamondY[5];
  ASSERT_GT(bx, 0) << "the big diamond came out";
  EXPECT_EQ(game.GetWorld().maze.cell[bx / kCell][by / kCell], CellCode::BigDiamond);
  game.GetWorld().player.x = bx;
  game.GetWorld().player.y = by;
  Frame();
  EXPECT_EQ(game.GetRecords().current.diamonds, 10) << "1 + 4 for the big one";
  EXPECT_EQ(game.GetRecords().current.levels, 1);
  EXPECT_EQ(game.GetWorld().level.levelsPlayed, 6);
  EXPECT_EQ(game.GetWorld().level.levelInCycle, 1);
}

// Starting the level after the fourth gives the bonus level. The seed makes the maze size
// repeatable, and the size is asserted because the 30 seconds hold for size 20.
TEST_F(PlayTest, BonusClockGivesThirtySecondsAtSizeTwentyAndStopsWhilePaused) {
  game.GetWalls().count = quarn::CountWallSets();
  game.GetRandom().Seed(21);
  game.GetWorld().level.levelInCycle = 4;
  game.GetWorld().level.levelsPlayed = 4;
  game.GetWorld().level.sizeSpread = 1;
  quarn::StartNextLevel(game.Levels());
  ASSERT_TRUE(game.GetWorld().level.IsBonusLevel());
  ASSERT_EQ(game.GetWorld().level.mazeSize, 20);
  EXPECT_EQ(game.GetWorld().level.bonusTimeLimit, 30);
  // A frame sees the clock before its own 16 ms are added, so the 626th sees 625 * 16 = 10000 ms
  // and leaves 20 of the 30 seconds.
  Frames(626);  // the last of them 10 s after the start
  EXPECT_EQ(game.GetWorld().level.bonusRemaining, 20);
  Tap(platform::kStart);
  ASSERT_EQ(game.Screen(), quarn::Pause);
  Frames(3750);  // a minute of pause
  Tap(platform::kStart);
  ASSERT_EQ(game.Screen(), quarn::Play);
  EXPECT_EQ(game.GetWorld().level.bonusRemaining, 20) << "the pause used none of the time";
  int frames = 0;
  // The bonus level is left by its clock alone, as nothing is pressed. The limit of 5000 frames is
  // 80 seconds, four times what should remain.
  while (game.GetWorld().level.IsBonusLevel() && frames < 5000) {
    Frame();
    ++frames;
  }
  // Twenty seconds are 1250 frames. The tolerance of 100 ms, about six frames, takes in the frames
  // spent on entering and leaving the pause.
  EXPECT_NEAR(frames * 16, 20000, 100) << "the level ended when the twenty seconds were over";
  EXPECT_EQ(game.GetRecords().current.levels, 1);
}

// A thing is taken when the player is within 14 pixels of it on both axes, mid-step or standing.
TEST_F(PlayTest, TreasureAndPaperMapAreTakenWithinFourteenPixels) {
  // The offset is the player's distance from cell (7, 5) in pixels: 14 still takes, even on both
  // axes at once, and 15 on a single axis does not.
  struct Case {
    int dx, dy;
    bool taken;
  };
  const Case cases[] = {{-14, 0, true}, {14, -14, true}, {-15, 0, false}, {0, 15, false}, {-16, 0, false}};
  for (const Case& c : cases) {
    OpenMaze(game, 20, 5, 5);
    game.GetRecords().current = quarn::ResetRecordValue();
    AddObject(7, 5, CellCode::Treasure);
    // The treasure must get its variant before the map is added, while it is the only object in
    // the list and so surely the last.
    game.GetWorld().drawList.back().variant = 11;
    game.GetWorld().level.treasureState = 0;
    game.GetWorld().level.treasureX = 7 * kCell;
    game.GetWorld().level.treasureY = 5 * kCell;
    // The map shares the treasure's cell and its code replaces the treasure's there, so both are
    // tested with one position.
    AddObject(7, 5, CellCode::Map);
    game.GetWorld().level.mapX = 7 * kCell;
    game.GetWorld().level.mapY = 5 * kCell;
    game.GetWorld().player.x = 7 * kCell + c.dx;
    game.GetWorld().player.y = 5 * kCell + c.dy;
    // Moving the clock on and reading it before the frame gives the announcement a time of its
    // own, which a stale stamp would not match. After the frame the clock has already gone on.
    platform::AdvanceClock(100);
    const Uint32 now = platform::Ticks();
    Frame();
    EXPECT_EQ(game.GetWorld().level.treasureState, c.taken ? 1 : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(game.GetWorld().level.mapCarried, c.taken ? 1 : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(game.GetWorld().drawList.size(), c.taken ? 0u : 2u) << "both objects leave the scene";
    if (!c.taken) continue;
    EXPECT_EQ(game.GetWorld().level.announcedTreasure, 12) << "the picture variant names the id less one";
    EXPECT_EQ(game.GetWorld().level.announcementTime, now);
    ASSERT_EQ(game.GetRecords().current.treasureCount, 1);
    EXPECT_EQ(game.GetRecords().current.treasures[0], 12);
    EXPECT_EQ(game.GetWorld().maze.cell[7][5], CellCode::Open) << "the map's cell opens";
  }
}

TEST_F(PlayTest, MinimapShowsOnlyWhileItsButtonIsHeldAndTheMapIsCarried) {
  // The value serves twice, as the state of the map and as the expected result: with 0 the held
  // button shows nothing.
  for (const int carried : {0, 1}) {
    game.GetWorld().level.mapCarried = carried;
    Hold(quarn::kMinimapButton, true);
    Frame();
    EXPECT_EQ(game.GetWorld().level.minimapShown, carried);
    Hold(quarn::kMinimapButton, false);
    Frame();
    EXPECT_EQ(game.GetWorld().level.minimapShown, 0);
  }
}

TEST_F(PlayTest, PausePanelLaysOutTheValidTreasuresInRowsOfFive) {
  // Each picture is one plain green whose strength tells its id: piece i gets 12 * (i + 1), so id
  // 15 is green 180. A single pixel of the panel is then enough to name the treasure.
  for (int i = 0; i < quarn::kTreasurePieces; ++i) {
    quarn_test::Replace(game.GetPictures().treasures[i],
                        quarn_test::SolidPiece(32, 32, 0, static_cast<Uint8>(12 * (i + 1)), 0));
  }
  game.GetRecords().current = quarn::ResetRecordValue();
  // Added from 20 down to 1, so the panel must follow the slots; sorting by id would give another
  // picture.
  for (int t = 20; t >= 1; --t) quarn::AddTreasure(game.GetRecords().current, t);
  game.GetRecords().current.treasures[3] = 0;  // a slot without a valid id takes no place
  quarn::DrawPausePanel(game.SceneParts(), game.GetRecords().current);
  // Slots in order, skipping the fourth: 20 19 18 16 15 / 14 13 ... ; 19 pictures in four rows.
  std::vector<int> shown;
  for (int t = 20; t >= 1; --t) {
    if (t != 17) shown.push_back(t);
  }
  auto treasureAt = [this](int x, int y) {  // the id whose picture covers (x, y), or 0
    const quarn_test::Rgb c =
        quarn_test::PixelAt(game.GetDisplay().screen, x, y);  // 16 bits: green reads back within 4
    // Adding half a step rounds to the nearest id: a green of 176 read back for 180 gives (176 +
    // 6) / 12 = 15. Colours with red or blue, or too far from a step, count as no treasure.
    const int id = (c.g + 6) / 12;
    return c.r == 0 && c.b == 0 && std::abs(c.g - 12 * id) <= 4 ? id : 0;
  };
  // Samples the middle of each 32-pixel place. For k = 7 that is column 2 of row 1, the pixel
  // (160, 98), where id 12 is due because 17 was skipped. The 20th place must be empty.
  for (size_t k = 0; k < 20; ++k) {
    const int x = 80 + 32 * static_cast<int>(k % 5) + 16;
    const int y = 50 + 32 * static_cast<int>(k / 5) + 16;
    EXPECT_EQ(treasureAt(x, y), k < shown.size() ? shown[k] : 0) << k;
  }
}

TEST_F(PlayTest, SelectOnThePauseAbandonsTheGameWithoutNameEntry) {
  game.GetRecords().current.levels = 7;  // would qualify
  // This frame lets play see START up, so that the tap after it counts as a new press.
  Frame();
  Tap(platform::kStart);
  ASSERT_EQ(game.Screen(), quarn::Pause);
  // Moves the clock far from any earlier stamp, so the menu's idle time can only match if this
  // frame set it.
  platform::AdvanceClock(1000);
  Hold(platform::kSelect, true);
  Frame();
  EXPECT_EQ(game.Screen(), quarn::Menu);
  EXPECT_EQ(game.GetMenu().idleStamp, platform::Ticks() - 16);
}

// A START pressed and let go between two frames is still seen by play and by the pause (the press
// is held until a screen has read it), and only once: the next frame's poll forgets it.
TEST_F(PlayTest, AStartTappedBetweenTwoFramesPausesAndResumesOnce) {
  Frame();  // START let go: the next press pauses
  Hold(platform::kStart, true);
  Hold(platform::kStart, false);
  Frame();
  ASSERT_EQ(game.Screen(), quarn::Pause);
  // A second frame without input: if the press were kept after being read, the pause would end
  // here.
  Frame();
  EXPECT_EQ(game.Screen(), quarn::Pause) << "the press paused once and is gone";
  Hold(platform::kStart, true);
  Hold(platform::kStart, false);
  Frame();
  ASSERT_EQ(game.Screen(), quarn::Play);
  Frames(3);
  EXPECT_EQ(game.Screen(), quarn::Play) << "the press resumed once and is gone";
}

TEST_F(PlayTest, TheCatchLeadsToNameEntryOnlyForAResultThatQualifies) {
  // A result of nothing does not enter the default table and leads to the menu; three levels do
  // qualify and lead to the name entry.
  for (const int levels : {0, 3}) {
    OpenMaze(game, 20, 5, 5);
    game.SetScreen(quarn::Play);
    game.GetRecords().current = quarn::ResetRecordValue();
    game.GetRecords().current.levels = levels;
    // An arbitrary place that must survive: neither the catch nor leaving its screen may touch the
    // highlight, which changes only when a name is confirmed.
    game.GetRecords().newIndex = 2;
    game.GetWorld().level.caughtFade = 255;
    game.GetWorld().minotaur.x = 5 * kCell + 8;  // mid-step, 8 pixels away
    game.GetWorld().minotaur.y = 5 * kCell;
    game.GetWorld().minotaur.direction = quarn::MinusX;
    game.GetWorld().minotaur.moving = 1;
    Frame();
    ASSERT_EQ(game.Screen(), quarn::Caught) << levels;
    // The fade falls by 2 a frame, so ten frames bring it from 255 to 235.
    Frames(10);
    EXPECT_EQ(game.Screen(), quarn::Caught) << "the caught screen waits for a face button";
    EXPECT_EQ(game.GetWorld().level.caughtFade, 235);
    Hold(platform::kB, true);
    Frame();
    Hold(platform::kB, false);
    EXPECT_EQ(game.Screen(), levels > 0 ? quarn::NameEntry : quarn::Menu) << levels;
    EXPECT_EQ(game.GetRecords().newIndex, 2) << "the highlight of the previous insertion stays";
    // Lets the release be seen, so that the button does not count as held in the next round.
    Frame();
  }
}

TEST_F(PlayTest, CaughtLineBlinksThirtyNineFramesInEightyOne) {
  game.GetCatalog().LoadPack(0);
  // An empty text would draw no line, and the blink could not be seen.
  ASSERT_NE(game.GetCatalog().Text(14)[0], '\0');
  game.SetScreen(quarn::Caught);
  auto yellowShown = [this] {  // left of the player's picture, where only the line can be yellow
    for (int y = 110; y < 127; ++y) {
      for (int x = 80; x < 155; ++x) {
        const quarn_test::Rgb c = quarn_test::PixelAt(game.GetDisplay().screen, x, y);
        if (c.r > 200 && c.g > 200 && c.b < 60) return true;
      }
    }
    return false;
  };
  // 170 frames cover two full periods and the start of a third: the line shows in frames 1 to 39,
  // 82 to 120 and from 163 on.
  for (int frame = 1; frame <= 170; ++frame) {
    Frame();
    EXPECT_EQ(yellowShown(), (frame - 1) % 81 < 39) << frame;
  }
  EXPECT_EQ(game.Screen(), quarn::Caught);
  // At 2 a frame even a full 255 is used up after 128 frames, so the remaining frames show that
  // the value stops at 0.
  EXPECT_EQ(game.GetWorld().level.caughtFade, 0) << "faded out, and no lower";
}

// The caught screen says what happened (text 58) above the blinking line; a pack without the
// text shows nothing there.
TEST_F(PlayTest, TheCaughtScreenSaysTheMinotaurCaughtThePlayer) {
  game.SetScreen(quarn::Caught);
  // Reads the strip above the blinking line, which starts lower at y 110, so the blink cannot
  // cause a difference between two pictures.
  auto caughtBand = [this] {
    game.GetWorld().level.caughtFade = 0;  // the same faded picture every time: only the line differs
    Frame();
    std::vector<uint32_t> pixels;
    for (int y = 84; y < 106; ++y) {
      for (int x = 20; x < 300; ++x) {
        const quarn_test::Rgb c = quarn_test::PixelAt(game.GetDisplay().screen, x, y);
        pixels.push_back(c.r << 16 | c.g << 8 | c.b);
      }
    }
    return pixels;
  };
  std::vector<std::vector<uint32_t>> withLine;
  for (int pack = 0; pack < game.GetCatalog().PackCount(); ++pack) {
    game.GetCatalog().LoadPack(pack);
    ASSERT_NE(game.GetCatalog().Text(58)[0], '\0') << game.GetCatalog().PackName(pack);
    withLine.push_back(caughtBand());
  }
  // The game's own packs are drawn before this point, because from here on the scan finds the pack
  // written into this directory.
  quarn_test::TempDir dir;
  // The pack has text 14 but not 58, so only the line under test is absent.
  dir.Write("lang/old", "@lang Old\r\n@author A\r\n@14 Press\r\n");
  game.GetCatalog() = quarn::LanguageCatalog();
  game.GetCatalog().ScanPacks();
  game.GetCatalog().LoadPack(0);
  const std::vector<uint32_t> withoutLine = caughtBand();
  for (size_t pack = 0; pack < withLine.size(); ++pack) EXPECT_NE(withLine[pack], withoutLine) << pack;
  EXPECT_EQ(game.Screen(), quarn::Caught);
}

// Each change of the volume shows a bar at the top of the screen for about a second of play,
// filled to the volume's share.
TEST_F(PlayTest, TheVolumeBarShowsForASecondAfterEachChange) {
  // Counts along one row of 120 pixels, so the result is the length of the filled part.
  auto barFill = [this] {  // how many pixels of the bar's trough row are yellow
    int yellow = 0;
    for (int x = 100; x < 220; ++x) {
      const quarn_test::Rgb c = quarn_test::PixelAt(game.GetDisplay().screen, x, 12);
      yellow += c.r > 200 && c.g > 180 && c.b < 60;
    }
    return yellow;
  };
  Frame();
  EXPECT_EQ(barFill(), 0) << "no bar before a change";
  // One press takes 60 down to 55, a little under half of 120, which is why the fill must lie
  // between 30 and 60 pixels.
  game.GetVolume() = 60;
  Hold(platform::kVolDown, true);
  Frame();
  Hold(platform::kVolDown, false);
  ASSERT_EQ(game.GetVolume(), 55);
  const int half = barFill();
  EXPECT_GT(half, 30);
  EXPECT_LT(half, 60);
  // The frame of the change is the first that shows the bar, so one less than the full number must
  // still show it and the next must not.
  Frames(quarn::kVolumeBarFrames - 1);
  EXPECT_EQ(barFill(), half) << "still shown";
  Frame();
  EXPECT_EQ(barFill(), 0) << "gone after a second";
  Hold(platform::kVolUp, true);
  Frames(3);
  Hold(platform::kVolUp, false);
  EXPECT_GT(barFill(), half) << "louder, longer bar";
}

TEST_F(PlayTest, VolumeButtonsStayBetweenFiveAndOneHundredFifteen) {
  Hold(platform::kVolUp, true);
  Frames(3);
  EXPECT_EQ(game.GetVolume(), 120) << "the start volume is above what VOLUP reaches";
  Hold(platform::kVolUp, false);
  Hold(platform::kVolDown, true);
  // From 120 down to 5 are 23 steps of 5, and back up to 115 are 22, so 40 held frames run well
  // into either limit.
  Frames(40);
  EXPECT_EQ(game.GetVolume(), 5);
  Hold(platform::kVolDown, false);
  Hold(platform::kVolUp, true);
  Frames(40);
  EXPECT_EQ(game.GetVolume(), 115);
}

// On a US keyboard "+" is Shift and "=": "=" with or without Shift and keypad "+" raise the
// volume, "-" and keypad "-" lower it.
TEST_F(PlayTest, VolumeKeysOnEveryLayout) {
  SKIP_ON_HANDHELD("no keyboard, only the pad's volume buttons");
  struct Case {
    std::vector<SDLKey> keys;  // pressed in this order and held for one frame
    int change;
  };
  const Case cases[] = {
      {{SDLK_EQUALS}, +5},
      {{SDLK_LSHIFT, SDLK_EQUALS}, +5},
      {{SDLK_PLUS}, +5},
      {{SDLK_KP_PLUS}, +5},
      {{SDLK_MINUS}, -5},
      {{SDLK_KP_MINUS}, -5},
  };
  for (const Case& c : cases) {
    game.GetVolume() = 60;
    // Pressed in the order given, so Shift is already down when "=" arrives, and the pair must
    // still change the volume by a single step.
    for (SDLKey key : c.keys) platform::PushKey(key, true);
    Frame();
    for (SDLKey key : c.keys) platform::PushKey(key, false);
    Frame();
    EXPECT_EQ(game.GetVolume(), 60 + c.change) << c.keys.back();
  }
}

// Holding the minimap's button (a face button) through the catch no longer skips the caught
// screen: only a press made after the catch leaves it.
TEST_F(PlayTest, TheCaughtScreenLeavesOnlyOnAPressAfterTheCatch) {
  game.GetWorld().level.mapCarried = 1;
  // One finished level makes the result qualify, so leaving the screen leads to the name entry.
  game.GetRecords().current.levels = 1;
  Hold(platform::kY, true);
  Frame();
  ASSERT_EQ(game.GetWorld().level.minimapShown, 1);
  game.GetWorld().minotaur.x = game.GetWorld().player.x;
  game.GetWorld().minotaur.y = game.GetWorld().player.y;
  Frame();
  ASSERT_EQ(game.Screen(), quarn::Caught);
  Frames(100);
  EXPECT_EQ(game.Screen(), quarn::Caught) << "the held button does not leave";
  Hold(platform::kY, false);
  Frame();
  EXPECT_EQ(game.Screen(), quarn::Caught) << "nor does its release";
  Hold(platform::kY, true);
  Frame();
  Hold(platform::kY, false);
  EXPECT_EQ(game.Screen(), quarn::NameEntry) << "a new press leaves";
}

TEST_F(PlayTest, MinotaurStepsGrowLouderWithNearness) {
  struct Case {
    int volume, distance, expected;
  };
  // The values follow volume + 10 - distance / 3 in whole numbers, kept between 10 and 120. For 60
  // at 90 pixels that is 70 - 30 = 40; for 120 at 32 it is 130 - 10 = 120, and at 33 already 119.
  const Case cases[] = {{120, 0, 120}, {120, 32, 120}, {120, 33, 119}, {120, 359, 11}, {120, 360, 10},
                        {120, 3000, 10}, {5, 0, 15}, {60, 90, 40}};
  for (const Case& c : cases) EXPECT_EQ(quarn::MinotaurStepVolume(c.volume, c.distance), c.expected) << c.distance;
}

TEST_F(PlayTest, HeartbeatQuickensNearTheKeyAndNeverSoundsWithoutOne) {
  // The interval is ten milliseconds for each whole pixel and no longer than 3000, so 100.9 pixels
  // give 1000. Distance 0 gives 0.
  EXPECT_EQ(quarn::HeartbeatInterval(0.0), 0u);
  EXPECT_EQ(quarn::HeartbeatInterval(100.9), 1000u);
  EXPECT_EQ(quarn::HeartbeatInterval(300.0), 3000u);
  EXPECT_EQ(quarn::HeartbeatInterval(1000.0), 3000u);

  game.GetWorld().level.keyState = 0;
  game.GetWorld().level.keyX = 15 * kCell;  // 160 pixels away: a beat every 1600 ms
  game.GetWorld().level.keyY = 5 * kCell;
  // Five seconds exceed the longest interval, so the next frame must beat whatever the last stamp
  // was.
  platform::AdvanceClock(5000);
  Frame();
  EXPECT_EQ(game.GetPlay().lastHeartbeat, platform::Ticks() - 16);
  EXPECT_EQ(game.GetWorld().level.heartPhase, 0.0f) << "the beat restarts the heart icon";
  const Uint32 beat = game.GetPlay().lastHeartbeat;
  Frames(100);  // 1600 ms: the next beat is due only after it
  EXPECT_EQ(game.GetPlay().lastHeartbeat, beat);
  // The 100th frame came exactly 1600 ms after the beat and was silent; the beat needs more than
  // the interval and so falls on the next frame, at 1616.
  Frames(1);
  EXPECT_EQ(game.GetPlay().lastHeartbeat, beat + 1616);

  for (const int keyState : {-1, 1}) {  // the bonus level, and a key already carried
    game.GetWorld().level.keyState = keyState;
    const Uint32 last = game.GetPlay().lastHeartbeat;
    // Ten seconds are more than three of the longest intervals, so a beat that was still running
    // would have moved the stamp.
    platform::AdvanceClock(10000);
    Frames(5);
    EXPECT_EQ(game.GetPlay().lastHeartbeat, last) << keyState;
  }
}

TEST_F(PlayTest, WanderTurnsAtRandomAndGoesBackOnlyFromADeadEnd) {
  // A T-junction at (5, 5): open to -x, +x and +y; the Minotaur came walking -y (from +y).
  for (int x = 1; x < 19; ++x) {
    for (int y = 1; y < 19; ++y) game.GetWorld().maze.cell[x][y] = CellCode::Wall;
  }
  game.GetWorld().maze.cell[4][5] = game.GetWorld().maze.cell[5][5] = game.GetWorld().maze.cell[6][5] =
      game.GetWorld().maze.cell[5][6] = CellCode::Open;
  game.GetWorld().minotaur.x = 5 * kCell;
  game.GetWorld().minotaur.y = 5 * kCell;
  game.GetWorld().minotaur.direction = quarn::MinusY;
  bool seen[4] = {};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    game.GetRandom().Seed(seed);
    seen[quarn::ChooseWanderDirection(game.LevelParts())] = true;
    // The directions are shuffled before one is picked, at a fixed cost of 16 numbers whatever the
    // result. A change in this count would shift every later random choice of a seeded game.
    EXPECT_EQ(Draws(seed, [this] { quarn::ChooseWanderDirection(game.LevelParts()); }), 16)
        << "eight swaps of two draws";
  }
  EXPECT_TRUE(seen[quarn::MinusX]);
  EXPECT_TRUE(seen[quarn::PlusX]);
  EXPECT_FALSE(seen[quarn::PlusY]) << "never back while another way is open";
  EXPECT_FALSE(seen[quarn::MinusY]) << "never into the wall";

  game.GetWorld().maze.cell[4][5] = game.GetWorld().maze.cell[6][5] = CellCode::Wall;  // now a dead end
  EXPECT_EQ(quarn::ChooseWanderDirection(game.LevelParts()), quarn::PlusY);
}

TEST_F(PlayTest, TrailWeightsAndTheLeastTroddenWay) {
  // Everything inside the border becomes wall, so only the cells opened below count as ways.
  for (int x = 1; x < 19; ++x) {
    for (int y = 1; y < 19; ++y) game.GetWorld().maze.cell[x][y] = CellCode::Wall;
  }
  // A cross at (5, 5), and a dead end at (5, 4).
  game.GetWorld().maze.cell[5][5] = game.GetWorld().maze.cell[4][5] = game.GetWorld().maze.cell[6][5] = CellCode::Open;
  game.GetWorld().maze.cell[5][4] = game.GetWorld().maze.cell[5][6] = CellCode::Open;
  // A crossing weighs 1 and a dead end 6, so a dead end once visited looks much more trodden.
  // Cells outside the maze or on its corner must be answered too, with 1.
  EXPECT_EQ(quarn::TrailWeight(game.LevelParts(), 5, 5), 1);
  EXPECT_EQ(quarn::TrailWeight(game.LevelParts(), 5, 4), 6);
  EXPECT_EQ(quarn::TrailWeight(game.LevelParts(), -1, 3), 1);
  EXPECT_EQ(quarn::TrailWeight(game.LevelParts(), 0, 0), 1) << "a corner has only two neighbours inside";

  game.GetWorld().minotaur.x = 5 * kCell;
  game.GetWorld().minotaur.y = 5 * kCell;
  // The marks order the ways as -y (1), +x (2), -x (3), +y (4): the most trodden one can win only
  // by the random draw.
  auto& mark = game.GetWorld().trail.mark;
  mark[4][5] = 3;
  mark[6][5] = 2;
  mark[5][4] = 1;
  mark[5][6] = 4;
  // -x is taken first; +x and -y each win by their marks; +y draws once and loses 9 in 10.
  int wins = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    game.GetRandom().Seed(seed);
    const quarn::Direction d = quarn::ChooseTrailDirection(game.LevelParts());
    EXPECT_TRUE(d == quarn::MinusY || d == quarn::PlusY);
    wins += d == quarn::PlusY;
    // Each choice adds to the mark of the Minotaur's own cell, so it is cleared to give every call
    // the same start.
    mark[5][5] = 0;
    EXPECT_EQ(Draws(seed, [this] { quarn::ChooseTrailDirection(game.LevelParts()); }), 1);
    mark[5][5] = 0;
  }
  // One win in ten over 200 seeds is about 20; the wide limits allow for chance but exclude a way
  // that wins nearly never or nearly as often as not.
  EXPECT_GT(wins, 5);
  EXPECT_LT(wins, 45);
  quarn::ChooseTrailDirection(game.LevelParts());
  EXPECT_EQ(mark[5][5], 1) << "the Minotaur marks its own cell";
}

}  // namespace
