// Wall sets, step sounds, the level sequence and the level dump.
#include "quarn/level_setup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quarn/game.h"
#include "quarn/level_dump.h"
#include "quarn/pictures.h"
#include "tests/quarn/temp_dir.h"

namespace {

using quarn_test::TempDir;

// Runs wall-set counting and loading, step-sound naming, level starts and the text dump on real
// Game objects and real files. The fixture owns one game. The tests that load pictures first store
// the result of CountWallSets in the walls, because the random choice of a set depends on that
// count, and most then seed the game's random source. Inside a TempDir, relative names resolve to
// the temporary directory, so a test decides there which sets exist. The dump tests go through
// Dump, which builds a separate game per call and leaves the fixture's own game untouched.
class LevelSetupTest : public ::testing::Test {
 protected:
  void TearDown() override {
    quarn::FreeGraphics(game.GetPictures(), game.GetWalls());
    quarn::FreeSounds(game.GetSounds());
  }
  // Declared before the game, so it is constructed first and destroyed last: the game lives wholly
  // within its lifetime.
  quarn_test::DataDir data_;
  std::unique_ptr<quarn::Game> owned_ = std::make_unique<quarn::Game>();
  // Must stay below owned_: members initialise in declaration order, and this dereferences the
  // pointer.
  quarn::Game& game = *owned_;
};

TEST_F(LevelSetupTest, CountWallSetsStopsAtTheFirstGap) {
  TempDir dir;
  // Number 4 is absent, so counting ends at 3 although 5 exists. The content is plain text, so a
  // count that tried to decode pictures would fail here.
  for (int k : {1, 2, 3, 5}) dir.Write(quarn::WallSetFile(k), "not even a picture");
  EXPECT_EQ(quarn::CountWallSets(), 3);
}

TEST_F(LevelSetupTest, StepSoundsOfSetEightAreTheSecondKind) {
  EXPECT_EQ(quarn::StepSoundFile("tic", 8), "media/tic_02.wav");
  EXPECT_EQ(quarn::StepSoundFile("zac", 8), "media/zac_02.wav");
  EXPECT_EQ(quarn::StepSoundFile("tic", 1), "media/tic_01.wav");
  EXPECT_EQ(quarn::StepSoundFile("zac", 7), "media/zac_01.wav");
  EXPECT_EQ(quarn::StepSoundFile("tac", 0), "media/tac_01.wav");
}

TEST_F(LevelSetupTest, TheGamesWallSetsCutIntoEighteenPieces) {
  game.GetWalls().count = quarn::CountWallSets();
  ASSERT_GE(game.GetWalls().count, 8) << "the data directory holds at least eight wall sets";
  game.GetRandom().Seed(1);
  // All loads share one random stream, and each replaces the pieces of the load before.
  for (int i = 0; i < 20; ++i) {
    quarn::LoadWallSet(game.GetWalls(), game.GetDisplay().screen, game.GetRandom());
    ASSERT_GE(game.GetWalls().number, 1);
    ASSERT_LE(game.GetWalls().number, game.GetWalls().count);
    for (int p = 0; p < quarn::kWallPieces; ++p) {
      SDL_Surface* piece = game.GetWalls().piece[p];
      ASSERT_NE(piece, nullptr) << "set " << game.GetWalls().number << " piece " << p;
      EXPECT_EQ(piece->w, 32);
      EXPECT_EQ(piece->h, p == quarn::kFloorPiece ? 15 : 48);
      EXPECT_TRUE(piece->flags & SDL_SRCCOLORKEY);
    }
  }
}

TEST_F(LevelSetupTest, NoWallSetOrABrokenOneLeavesNoPicturesAndNoDivisionByZero) {
  TempDir dir;
  game.GetWalls().count = quarn::CountWallSets();
  ASSERT_EQ(game.GetWalls().count, 0);
  game.GetRandom().Seed(5);
  quarn::LoadWallSet(game.GetWalls(), game.GetDisplay().screen, game.GetRandom());
  EXPECT_EQ(game.GetWalls().number, 0);
  for (SDL_Surface* piece : game.GetWalls().piece) EXPECT_EQ(piece, nullptr);
  // A fresh source with the same seed yields its first number, so equality shows that LoadWallSet
  // took none from the game's source.
  EXPECT_EQ(game.GetRandom().Next(), platform::RandomSource(5).Next()) << "no set to choose from: nothing is drawn";

  // A set that does not load after the old pieces were freed: no freed piece stays reachable.
  std::filesystem::copy_file(dir.previous() / quarn::WallSetFile(1), dir.path() / "good.bmp");
  // copy_file does not create parent directories, so this has to come first.
  std::filesystem::create_directories("media");
  std::filesystem::copy_file("good.bmp", quarn::WallSetFile(1));
  // With a count of 1 the draw can only pick set 1, so both loads below read the same file.
  game.GetWalls().count = 1;
  quarn::LoadWallSet(game.GetWalls(), game.GetDisplay().screen, game.GetRandom());
  ASSERT_NE(game.GetWalls().piece[0], nullptr);
  // The first load filled the pieces, so the second one has old pictures to replace when it meets
  // the broken file.
  dir.Write(quarn::WallSetFile(1), "BM broken");
  quarn::LoadWallSet(game.GetWalls(), game.GetDisplay().screen, game.GetRandom());
  // The number is still 1 after the failed load, so it does not tell whether pictures are present;
  // the piece pointers do.
  EXPECT_EQ(game.GetWalls().number, 1);
  for (SDL_Surface* piece : game.GetWalls().piece) EXPECT_EQ(piece, nullptr);
}

TEST_F(LevelSetupTest, StartNextLevelRunsTheCycleOfFiveLevels) {
  game.GetWalls().count = quarn::CountWallSets();
  game.GetRandom().Seed(3);
  game.GetWorld().level.levelsPlayed = 0;
  game.GetWorld().level.levelInCycle = 0;
  game.GetWorld().level.sizeSpread = 1;
  // The sixth start (i = 5) must give levelsPlayed 6 but levelInCycle 1: the first counter runs
  // on, the second wraps after 5.
  const int cycle[] = {1, 2, 3, 4, 5, 1, 2};
  for (int i = 0; i < 7; ++i) {
    quarn::StartNextLevel(game.Levels());
    EXPECT_EQ(game.GetWorld().level.levelsPlayed, i + 1);
    EXPECT_EQ(game.GetWorld().level.levelInCycle, cycle[i]);
    EXPECT_NE(game.GetWalls().piece[quarn::kFloorPiece], nullptr);
  }
}

// What a run of "quarn -dumplevels" prints, from a game of its own.
TEST_F(LevelSetupTest, ANewGameStartsWithoutTheLastGamesTreasureAnnouncement) {
  game.GetWalls().count = quarn::CountWallSets();
  // Leftovers that differ from the expected 0 and 240, so a missing reset would show.
  game.GetWorld().level.announcedTreasure = 9;
  game.GetWorld().level.announcementTime = 5;
  game.GetRender().announceY = 210;
  quarn::StartNewGame(game.Levels());
  EXPECT_EQ(game.GetWorld().level.announcedTreasure, 0);
  EXPECT_EQ(game.GetRender().announceY, 240) << "the next announcement rises from the bottom again";
  EXPECT_EQ(game.GetWorld().level.levelsPlayed, 1);
}

std::string Dump(int levels, unsigned seed) {
  std::FILE* file = std::tmpfile();
  auto game = std::make_unique<quarn::Game>();
  game->DumpLevels(levels, seed, file);
  // C requires a repositioning call between writing to an update stream and reading from it; this
  // one also returns to the start.
  std::rewind(file);
  std::string text;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::fclose(file);
  return text;
}

// What seed 1 generates with the game's eight wall sets, kept from an earlier run: any change to
// the order of the draws from the start of a game on shows up here.
TEST_F(LevelSetupTest, LevelDumpOfSeedOneIsUnchanged) {
  // Binary mode keeps line ends as stored, since the comparison below is byte for byte.
  std::ifstream in(QUARN_EXPECTED_DIR "/levels_seed1.txt", std::ios::binary);
  ASSERT_TRUE(in) << "expected dump missing";
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The expected text holds for eight sets only, so another count stops the test here instead of
  // showing up as a puzzling difference in the dump.
  ASSERT_EQ(quarn::CountWallSets(), 8);
  EXPECT_EQ(Dump(6, 1), expected);
}

TEST_F(LevelSetupTest, LevelDumpFormatAndDeterminism) {
  const std::string first = Dump(6, 17);
  EXPECT_EQ(first, Dump(6, 17));
  EXPECT_NE(first, Dump(6, 18));

  std::istringstream in(first);
  for (int level = 1; level <= 6; ++level) {
    std::string word[12];
    int levelsPlayed, cycle, n, wallset, chase, particles;
    in >> word[0] >> levelsPlayed >> word[1] >> cycle >> word[2] >> n >> word[3] >> wallset >> word[4] >> chase >>
        word[5] >> particles;
    ASSERT_TRUE(in) << "level " << level;
    EXPECT_EQ(word[0] + word[1] + word[2] + word[3] + word[4] + word[5], "levelcyclesizewallsetchaseparticles");
    EXPECT_EQ(levelsPlayed, level);
    // Level 5 gives 4 % 5 + 1 = 5 and level 6 gives 5 % 5 + 1 = 1.
    EXPECT_EQ(cycle, (level - 1) % 5 + 1);
    EXPECT_GE(wallset, 1);
    EXPECT_TRUE(chase == 0 || chase == 1);
    EXPECT_TRUE(particles == 0 || particles == 1);
    int ex, ey, xx, xy, mx, my, treasure;
    in >> word[6] >> ex >> ey >> word[7] >> xx >> xy >> word[8] >> mx >> my >> word[9] >> treasure;
    ASSERT_TRUE(in);
    EXPECT_EQ(word[6] + word[7] + word[8] + word[9], "entranceexitminotaurtreasure");
    if (cycle == 5) {
      // On a bonus level the minotaur stands at pixel -100, and -100 / 16 truncates toward zero to
      // -6.
      EXPECT_EQ(mx, -6);
      EXPECT_EQ(my, -6);
    }
    EXPECT_TRUE(treasure >= 0 && treasure <= 20);
    // The size read from the header decides how many rows are consumed; a wrong one would throw
    // the next level's labels out of step.
    for (int y = 0; y < n; ++y) {
      std::string row;
      in >> row;
      ASSERT_EQ(static_cast<int>(row.size()), n) << "level " << level << " row " << y;
      // The codes 4 and 9 are not accepted in a row.
      EXPECT_EQ(row.find_first_not_of("01235678"), std::string::npos);
    }
    if (level == 1) {
      EXPECT_EQ(n, 20);
    }
  }
  std::string rest;
  EXPECT_FALSE(in >> rest) << "nothing after the last level";
}

}  // namespace
