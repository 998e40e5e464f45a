// Intro, menu and credits: the logo growth, the walkers, menu items, language packs, idle time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <queue>

#include "tests/quarn/game_fixture.h"
#include "quarn/intro.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/menu.h"

namespace {


class IntroMenuTest : public quarn_test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game.GetWalls().count = quarn::CountWallSets();
    game.GetCatalog().LoadPack(0);
    quarn::StartIntro(game.GetIntro());
    game.SetScreen(quarn::Intro);
  }

  void Tap(int button) {
    Hold(button, true);
    Hold(button, false);
    Frame();
  }
};

// START, which means nothing of its own here, confirms as the face buttons do (Return on a PC).
TEST_F(IntroMenuTest, OnlyTheFaceButtonsAndStartLeaveTheIntro) {
  using namespace platform;
  for (int b : {kUp, kLeft, kDown, kRight, kSelect, kL, kR, kVolUp, kVolDown, kClick}) {
    Tap(b);
    EXPECT_EQ(game.Screen(), quarn::Intro) << b;
  }
  for (int b : {kA, kB, kX, kY, kStart}) {
    game.SetScreen(quarn::Intro);
    Tap(b);
    EXPECT_EQ(game.Screen(), quarn::Menu) << b;
    EXPECT_EQ(game.GetMenu().idleStamp, platform::Ticks() - 16);
  }
}

// The blocks that grow are exactly those joined to the seed, one every 96 ms after the fade-in.
TEST_F(IntroMenuTest, LogoGrowsFromTheSeedOneBlockAtATimeThenShows) {
  game.GetRandom().Seed(4);
  int joined = 0;
  {
    int grid[quarn::kLogoRows][quarn::kLogoColumns];
    for (int i = 0; i < quarn::kLogoRows; ++i) {
      for (int j = 0; j < quarn::kLogoColumns; ++j) grid[i][j] = game.GetIntro().growth[i][j];
    }
    std::queue<std::pair<int, int>> open;
    open.push({3, 2});
    while (!open.empty()) {
      auto [i, j] = open.front();
      open.pop();
      const std::pair<int, int> around[] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
      for (auto [a, b] : around) {
        if (a < 0 || b < 0 || a >= quarn::kLogoRows || b >= quarn::kLogoColumns || grid[a][b] != 1) continue;
        grid[a][b] = 2;
        ++joined;
        open.push({a, b});
      }
    }
  }
  ASSERT_EQ(game.GetIntro().growth[3][2], 5);
  Frames(256);
  EXPECT_EQ(game.GetIntro().phase, 1) << "the fade-in takes 256 frames";
  int frames = 0;
  while (game.GetIntro().phase == 1 && frames < 2000) {
    Frame();
    ++frames;
  }
  ASSERT_EQ(game.GetIntro().phase, 2);
  int grown = 0;
  for (auto& row : game.GetIntro().growth) {
    for (int cell : row) grown += cell == 2;
  }
  EXPECT_EQ(grown, joined);
  EXPECT_EQ(frames, 6 * (joined + 1)) << "a block every 96 ms (six frames), and one more to find none";

  quarn::ResetIntro(game.GetIntro(), game.GetPictures(), game.GetVolume());
  EXPECT_EQ(game.GetIntro().phase, 0);
  EXPECT_EQ(game.GetIntro().growth[3][2], 5);
  for (auto& row : game.GetIntro().growth) {
    for (int cell : row) EXPECT_NE(cell, 2);
  }
}

TEST_F(IntroMenuTest, TheseusFleesInTheMinotaursDirectionWhenItComesClose) {
  game.GetIntro().phase = 2;
  game.GetWorld().player.x = 0;
  game.GetWorld().player.y = 0;
  game.GetWorld().player.direction = quarn::PlusY;
  game.GetWorld().minotaur.x = 32;
  game.GetWorld().minotaur.y = 0;
  game.GetWorld().minotaur.direction = quarn::MinusX;
  Frame();
  EXPECT_EQ(game.GetWorld().player.direction, quarn::MinusX);
  game.GetWorld().minotaur.x = 160;
  game.GetWorld().minotaur.direction = quarn::PlusY;
  game.GetWorld().player.direction = quarn::PlusX;
  Frame();
  EXPECT_EQ(game.GetWorld().player.direction, quarn::PlusX) << "far apart each keeps its own way";
}

TEST_F(IntroMenuTest, MenuCursorWrapsAndTheItemsDoWhatTheySay) {
  game.SetScreen(quarn::Menu);
  game.GetMenu().cursor = 0;
  Tap(platform::kUp);
  EXPECT_EQ(game.GetMenu().cursor, 3);
  Tap(platform::kDown);
  EXPECT_EQ(game.GetMenu().cursor, 0);
  Tap(platform::kDown);
  Tap(platform::kDown);
  Tap(platform::kX);
  EXPECT_EQ(game.Screen(), quarn::Credits);
  Tap(platform::kDown);
  EXPECT_EQ(game.Screen(), quarn::Credits);
  Tap(platform::kY);
  EXPECT_EQ(game.Screen(), quarn::Menu);
  Tap(platform::kDown);
  Tap(platform::kA);
  EXPECT_TRUE(game.ExitRequested());
  game.SetExitRequested(false);

  game.GetMenu().cursor = 0;
  game.GetRecords().current.levels = 9;
  game.GetWorld().level.levelsPlayed = 7;
  Tap(platform::kA);
  EXPECT_EQ(game.Screen(), quarn::Play);
  EXPECT_EQ(game.GetRecords().current.levels, 0);
  EXPECT_EQ(game.GetWorld().level.levelsPlayed, 1);
  EXPECT_EQ(game.GetWorld().level.levelInCycle, 1);
  EXPECT_EQ(game.GetWorld().level.mazeSize, 20);
}

// The presses of one frame reach the menu in the order they were made: two steps down, then the
// confirmation, choose the third item.
TEST_F(IntroMenuTest, TheMenuTakesAFramesPressesInTheirOrder) {
  game.SetScreen(quarn::Menu);
  game.GetMenu().cursor = 0;
  for (const int button : {platform::kDown, platform::kDown, platform::kB}) {
    Hold(button, true);
    Hold(button, false);
  }
  Frame();
  EXPECT_EQ(game.GetMenu().cursor, 2);
  EXPECT_EQ(game.Screen(), quarn::Credits);
}

// Where START means nothing of its own it confirms like a face button: the menu's items, the
// credits, the catch and the name entry. A START that starts the game pauses it only once it has
// been let go and pressed again.
TEST_F(IntroMenuTest, StartConfirmsOnTheScreensWhereItMeansNothingElse) {
  quarn_test::TempDir dir;  // the name entry writes the records table
  quarn_test::OpenMaze(game, 20, 5, 5);
  struct Case {
    quarn::ScreenState screen;
    int cursor;
    quarn::ScreenState next;
  };
  const Case cases[] = {
      {quarn::Menu, 2, quarn::Credits},
      {quarn::Credits, 0, quarn::Menu},
      {quarn::Caught, 0, quarn::NameEntry},  // the result qualifies for the table
      {quarn::NameEntry, 0, quarn::Menu},
  };
  for (const Case& c : cases) {
    game.SetScreen(c.screen);
    game.GetMenu().cursor = c.cursor;
    game.GetRecords().current.levels = 5;
    Tap(platform::kStart);
    EXPECT_EQ(game.Screen(), c.next) << "from screen " << c.screen;
  }
  game.SetScreen(quarn::Menu);
  game.GetMenu().cursor = 0;
  Hold(platform::kStart, true);
  Frame();
  ASSERT_EQ(game.Screen(), quarn::Play);
  Frames(5);
  EXPECT_EQ(game.Screen(), quarn::Play) << "the START held from the menu does not pause";
  Hold(platform::kStart, false);
  Frame();
  Hold(platform::kStart, true);
  Frame();
  Hold(platform::kStart, false);
  EXPECT_EQ(game.Screen(), quarn::Pause) << "a new press pauses";
}

TEST_F(IntroMenuTest, LeftAndRightOnTheLanguageItemStepThroughThePacks) {
  const int packs = game.GetCatalog().PackCount();
  ASSERT_GE(packs, 2);
  game.SetScreen(quarn::Menu);
  game.GetMenu().cursor = 0;
  Tap(platform::kRight);
  EXPECT_EQ(game.GetCatalog().CurrentPack(), 0) << "only on the language item";
  game.GetMenu().cursor = 1;
  Tap(platform::kLeft);
  EXPECT_EQ(game.GetCatalog().CurrentPack(), packs - 1);
  Tap(platform::kRight);
  EXPECT_EQ(game.GetCatalog().CurrentPack(), 0);
  Tap(platform::kB);
  EXPECT_EQ(game.GetCatalog().CurrentPack(), 1 % packs) << "confirming steps forward";
  game.GetCatalog().LoadPack(0);
}

TEST_F(IntroMenuTest, TwentySecondsWithoutAPressReturnToTheIntroInPhaseZero) {
  game.SetScreen(quarn::Menu);
  game.GetMenu().idleStamp = platform::Ticks();
  game.GetIntro().phase = 2;
  game.GetIntro().fadeAlpha = 255;
  Frames(1000);  // 16 s
  Tap(platform::kL);  // a button without a menu function still counts
  Frames(1000);
  EXPECT_EQ(game.Screen(), quarn::Menu);
  Frames(250);
  EXPECT_EQ(game.Screen(), quarn::Intro);
  EXPECT_EQ(game.GetIntro().phase, 0);
  EXPECT_EQ(game.GetIntro().fadeAlpha, 0);

  game.SetScreen(quarn::Credits);  // leaving the credits restarts the time too
  Frames(1300);
  Tap(platform::kA);
  EXPECT_EQ(game.Screen(), quarn::Menu);
  Frames(1200);
  EXPECT_EQ(game.Screen(), quarn::Menu);
}

}  // namespace
