// The maze generator: sameness with the literal recipe, level invariants and its helper rules.
#include "quarn/maze_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "quarn/game.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"
#include "tests/quarn/literal_generator.h"

namespace {

using quarn::CellCode;

// Checks the maze generator in three ways: against the literal recipe from the same seed, against
// rules every level must satisfy, and piece by piece on small hand-drawn grids. The fixture's
// single game is reused across the seeds of a test, so state left over from an earlier level can
// show up as a difference. Whole-level tests seed the random source and set the cycle position and
// size spread before calling GenerateLevel. The helper tests draw a grid with SetGrid and call the
// wall rules directly.
class MazeGeneratorTest : public ::testing::Test {
 protected:
  void TearDown() override { quarn::FreeGraphics(game.GetPictures(), game.GetWalls()); }
  std::unique_ptr<quarn::Game> owned_ = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned_;
};

// Generates with the game's generator, after the oracle has run from the same seed.
void ExpectSameAsLiteral(quarn::Game& game, unsigned seed, int levelInCycle, int sizeSpread,
                         const quarn::ScoreRecord& record, int forcedSize) {
  SCOPED_TRACE("seed " + std::to_string(seed) + " cycle " + std::to_string(levelInCycle) + " spread " +
               std::to_string(sizeSpread) + " forced " + std::to_string(forcedSize));
  // The oracle gets a source of its own, so it cannot disturb the game's stream.
  platform::RandomSource oracleRandom(seed);
  const quarn_test::LiteralLevel expected =
      quarn_test::GenerateLiteral(oracleRandom, levelInCycle, sizeSpread, record, forcedSize);
  // One draw past the end marks how far the oracle got. If the game's generator used more or fewer
  // numbers, its next draw comes from another place in the stream.
  const int expectedNextDraw = oracleRandom.Next();

  game.GetRandom().Seed(seed);
  game.GetWorld().level.levelInCycle = levelInCycle;
  game.GetWorld().level.sizeSpread = sizeSpread;
  game.GetRecords().current = record;
  quarn::GenerateLevel(game.Levels(), forcedSize);
  EXPECT_EQ(game.GetRandom().Next(), expectedNextDraw) << "a different number of numbers was drawn";

  const quarn::LevelState& l = game.GetWorld().level;
  // Fatal, because with different sizes the cell comparison would only repeat the same failure.
  ASSERT_EQ(l.mazeSize, expected.n);
  EXPECT_EQ(l.sizeSpread, expected.sizeSpreadAfter);
  // Covers the whole array, not just the maze, so cells left behind by a larger earlier level are
  // caught too.
  for (int x = 0; x < quarn::kGridSide; ++x) {
    for (int y = 0; y < quarn::kGridSide; ++y) {
      ASSERT_EQ(static_cast<int>(game.GetWorld().maze.cell[x][y]), expected.cell[x][y]) << "cell " << x << "," << y;
    }
  }
  ASSERT_EQ(game.GetWorld().drawList.size(), expected.drawList.size());
  for (size_t i = 0; i < expected.drawList.size(); ++i) {
    const quarn::DrawObject& a = game.GetWorld().drawList[i];
    const quarn::DrawObject& b = expected.drawList[i];
    // Compared by index, so the order among objects of equal depth has to match as well.
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.depth == b.depth && a.type == b.type && a.variant == b.variant)
        << "draw object " << i;
  }
  EXPECT_EQ(l.entranceX, expected.entranceX);
  EXPECT_EQ(l.entranceY, expected.entranceY);
  EXPECT_EQ(l.exitX, expected.exitX);
  EXPECT_EQ(l.exitY, expected.exitY);
  EXPECT_EQ(l.keyState, expected.keyState);
  // Without a key the oracle leaves the position at 0, and the game's fields are not held to that.
  // The treasure and the diamonds are treated the same way below.
  if (l.keyState == 0) {
    EXPECT_EQ(l.keyX, expected.keyX);
    EXPECT_EQ(l.keyY, expected.keyY);
  }
  EXPECT_EQ(l.mapX, expected.mapX);
  EXPECT_EQ(l.mapY, expected.mapY);
  EXPECT_EQ(l.treasureState, expected.treasureState);
  if (l.treasureState == 0) {
    EXPECT_EQ(l.treasureX, expected.treasureX);
    EXPECT_EQ(l.treasureY, expected.treasureY);
  }
  if (l.IsBonusLevel()) {
    for (int k = 0; k < quarn::kSmallDiamonds; ++k) {
      EXPECT_EQ(l.diamondX[k], expected.diamondX[k]);
      EXPECT_EQ(l.diamondY[k], expected.diamondY[k]);
    }
  }
  EXPECT_EQ(game.GetWorld().minotaur.x, expected.minotaurX);
  EXPECT_EQ(game.GetWorld().minotaur.y, expected.minotaurY);
  EXPECT_EQ(game.GetWorld().player.x, expected.playerX);
  EXPECT_EQ(game.GetWorld().player.y, expected.playerY);
  EXPECT_EQ(static_cast<int>(game.GetWorld().player.direction), expected.playerDirection);
  EXPECT_EQ(static_cast<int>(l.chaseMode), expected.chaseMode);
  EXPECT_EQ(l.particlesOn, expected.particlesOn);
  EXPECT_EQ(l.bonusTimeLimit, expected.bonusTimeLimit);
}

TEST_F(MazeGeneratorTest, MatchesTheLiteralRecipeOverManySeeds) {
  quarn::ScoreRecord someTreasures = quarn::ResetRecordValue();
  // Three owned ids, out of order, so the choice among the remaining treasures differs from that
  // of an empty record.
  someTreasures.treasureCount = 3;
  someTreasures.treasures[0] = 4;
  someTreasures.treasures[1] = 17;
  someTreasures.treasures[2] = 1;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    // Sixty seeds visit each cycle position twelve times.
    const int cycle = static_cast<int>(seed % 5) + 1;
    // Seed 1 gives 8 and seed 12 gives 1 + 84 % 80 = 5. As 7 and 80 share no factor, the sixty
    // seeds use sixty different spreads.
    const int spread = 1 + static_cast<int>((seed * 7) % 80);
    ExpectSameAsLiteral(game, seed, cycle, spread, seed % 2 ? someTreasures : quarn::ResetRecordValue(), 0);
    // A fatal assertion in the helper leaves only the helper, so the loop has to stop itself.
    if (HasFatalFailure()) return;
  }
}

TEST_F(MazeGeneratorTest, MatchesTheLiteralRecipeAtTheLargestSize) {
  for (unsigned seed = 100; seed < 115; ++seed) {
    // The spread is already at its cap and the size is forced to 99, the largest a draw can give.
    // Fifteen seeds cover each cycle position three times.
    ExpectSameAsLiteral(game, seed, static_cast<int>(seed % 5) + 1, 80, quarn::ResetRecordValue(), 99);
    if (HasFatalFailure()) return;
  }
}

// One game's levels, started as the menu starts a game.
struct LevelSummary {
  int n, cycle;
  int ex, ey, xx, xy;
  std::vector<int> cells;
};

// Resets the counters, the spread and the record, so two runs on one game start alike. The spread
// is not touched between levels: GenerateLevel raises it, and that makes the later levels larger.
std::vector<LevelSummary> PlayLevels(quarn::Game& game, unsigned seed, int count) {
  game.GetRandom().Seed(seed);
  game.GetWorld().level.levelsPlayed = 0;
  game.GetWorld().level.levelInCycle = 0;
  game.GetWorld().level.sizeSpread = 1;
  quarn::ResetRecord(game.GetRecords().current);
  std::vector<LevelSummary> levels;
  for (int i = 0; i < count; ++i) {
    // Turns 0 into 1 and the bonus level back into 1, so the cycle can start from 0.
    game.GetWorld().level.levelInCycle = game.GetWorld().level.levelInCycle % quarn::kBonusLevel + 1;
    quarn::GenerateLevel(game.Levels());
    const quarn::LevelState& l = game.GetWorld().level;
    // A copy, because the next GenerateLevel overwrites the world that l refers to.
    LevelSummary s{l.mazeSize, l.levelInCycle, l.entranceX, l.entranceY, l.exitX, l.exitY, {}};
    for (int x = 0; x < l.mazeSize; ++x) {
      for (int y = 0; y < l.mazeSize; ++y) s.cells.push_back(static_cast<int>(game.GetWorld().maze.cell[x][y]));
    }
    levels.push_back(s);
  }
  return levels;
}

TEST_F(MazeGeneratorTest, LevelInvariantsHoldOverManySeeds) {
  for (unsigned seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    game.GetRandom().Seed(seed);
    game.GetWorld().level.levelInCycle = 0;
    game.GetWorld().level.sizeSpread = 1;
    quarn::ResetRecord(game.GetRecords().current);
    // The spread starts at 1 and rises by 3 a level, reaching its cap of 80 at level 28, so the
    // last three levels draw from the full range 20..99.
    for (int level = 1; level <= 30; ++level) {
      game.GetWorld().level.levelInCycle = game.GetWorld().level.levelInCycle % quarn::kBonusLevel + 1;
      quarn::GenerateLevel(game.Levels());
      const quarn::LevelState& l = game.GetWorld().level;
      const int n = l.mazeSize;
      // Sizes: 20 at the first level, 20..23 at the second, never above 99.
      if (level == 1) {
        EXPECT_EQ(n, 20);
      }
      if (level == 2) {
        EXPECT_TRUE(n >= 20 && n <= 23) << n;
      }
      EXPECT_TRUE(n >= 20 && n <= 99) << n;

      // A difference of 0 also counts, so this covers entrance and exit on the same cell. Diagonal
      // neighbours are allowed.
      const bool adjacent = (l.entranceX == l.exitX && std::abs(l.entranceY - l.exitY) <= 1) ||
                            (l.entranceY == l.exitY && std::abs(l.entranceX - l.exitX) <= 1);
      EXPECT_FALSE(adjacent) << "entrance " << l.entranceX << "," << l.entranceY << " exit " << l.exitX << ","
                             << l.exitY;

      int keys = 0, doors = 0, diamonds = 0, maps = 0;
      for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
          const CellCode c = game.GetWorld().maze.cell[x][y];
          const bool border = x == 0 || y == 0 || x == n - 1 || y == n - 1;
          // Each comparison adds 0 or 1.
          keys += c == CellCode::Key;
          doors += c == CellCode::ExitDoor;
          diamonds += c == CellCode::Diamond;
          maps += c == CellCode::Map;
          if (border) {
            // The entrance is an open border cell; items belong to the inner cells.
            EXPECT_TRUE(c == CellCode::Wall || c == CellCode::Open || c == CellCode::ExitDoor)
                << "item on the border at " << x << "," << y;
          }
        }
      }
      EXPECT_EQ(maps, 1);
      if (l.IsBonusLevel()) {
        EXPECT_EQ(keys, 0);
        EXPECT_EQ(doors, 0);
        EXPECT_EQ(diamonds, 5);
        EXPECT_EQ(l.keyState, -1);
        EXPECT_EQ(game.GetWorld().minotaur.x, -100);
        EXPECT_EQ(game.GetWorld().minotaur.y, -100);
      } else {
        EXPECT_EQ(keys, 1);
        EXPECT_EQ(doors, 1);
        EXPECT_EQ(diamonds, 0);
        EXPECT_EQ(game.GetWorld().maze.cell[l.exitX][l.exitY], CellCode::ExitDoor);
        // The minotaur's position is in pixels, 16 to a cell, while the entrance is in cells.
        EXPECT_GT(std::abs(game.GetWorld().minotaur.x / 16 - l.entranceX), 5);
        EXPECT_GT(std::abs(game.GetWorld().minotaur.y / 16 - l.entranceY), 5);
      }
      // Neither a growing wall nor an item may end up on the entrance.
      EXPECT_EQ(game.GetWorld().maze.cell[l.entranceX][l.entranceY], CellCode::Open);
      // A leftover entry would mean that wall growth stopped early.
      EXPECT_TRUE(game.GetWorld().frontier.Empty());
      EXPECT_TRUE(
          std::is_sorted(game.GetWorld().drawList.begin(), game.GetWorld().drawList.end(),
                         [](const quarn::DrawObject& a, const quarn::DrawObject& b) { return a.depth < b.depth; }));
      // Also reacts to non-fatal failures, so one bad level does not flood the output with
      // thousands of lines.
      if (HasFailure()) return;
    }
  }
}

TEST_F(MazeGeneratorTest, SameSeedGivesTheSameLevels) {
  const std::vector<LevelSummary> first = PlayLevels(game, 4242, 12);
  // Runs on the same game as the first, so anything the generator carries over from earlier levels
  // would break the equality.
  const std::vector<LevelSummary> second = PlayLevels(game, 4242, 12);
  // Guards against a generator that ignores its seed, which would pass the equality checks; one
  // differing level is enough.
  const std::vector<LevelSummary> other = PlayLevels(game, 4243, 12);
  ASSERT_EQ(first.size(), second.size());
  bool differs = false;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].n, second[i].n);
    EXPECT_EQ(first[i].cells, second[i].cells);
    differs = differs || first[i].cells != other[i].cells;
  }
  EXPECT_TRUE(differs);
}

// A grid drawn as text: '#' wall, 'D' exit door, '.' open; row y is line y.
void SetGrid(quarn::Game& game, int n, const std::vector<std::string>& rows) {
  // Zero is the code of an open cell, so everything outside the drawn rows is open. Only the grid
  // and the size are set: the wall blocks and the frontier keep their old content, and a test that
  // uses them must prepare them itself.
  std::memset(&game.GetWorld().maze, 0, sizeof game.GetWorld().maze);
  game.GetWorld().level.mazeSize = n;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      // Text is indexed row first and the grid x first, hence the swapped indices.
      const char c = rows[y][x];
      game.GetWorld().maze.cell[x][y] = c == '#' ? CellCode::Wall : c == 'D' ? CellCode::ExitDoor : CellCode::Open;
    }
  }
}

TEST_F(MazeGeneratorTest, CanGrowWallTable) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x, y;
    bool grows;
  };
  // In the sixth case the wall at (0,0) lies in the column of the supporting wall and is ignored,
  // so (1,1) grows. In the eighth the support is above, so the wall at (0,2) lies ahead and
  // refuses it.
  const Case cases[] = {
      {"one wall left, nothing else", {".....", "#....", "....."}, 1, 1, true},
      {"the cell is a wall", {".....", "##...", "....."}, 1, 1, false},
      {"no wall neighbour", {".....", ".....", "....."}, 1, 1, false},
      {"two wall neighbours", {".....", "#.#..", "....."}, 1, 1, false},
      {"wall diagonally ahead", {"..#..", "#....", "....."}, 1, 1, false},
      {"wall diagonally behind the wall side", {"#....", "#....", "....."}, 1, 1, true},
      {"wall above, nothing below", {".#...", ".....", "....."}, 1, 1, true},
      {"wall above, diagonal below", {".#...", ".....", "#...."}, 1, 1, false},
      {"exit door does not count", {".....", "D....", "....."}, 1, 1, false},
      {"opened border cell has two border neighbours", {"#####", ".....", "#...."}, 0, 1, false},
      {"outside the grid counts as open", {"#....", ".....", "....."}, 0, 1, true},
  };
  for (const Case& c : cases) {
    // Size 10 is larger than the drawings; the rest of the maze is open.
    SetGrid(game, 10, c.rows);
    EXPECT_EQ(quarn::CanGrowWall(game.LevelParts(), c.x, c.y), c.grows) << c.what;
  }
}

TEST_F(MazeGeneratorTest, WallMaskTable) {
  struct Case {
    std::vector<std::string> rows;
    int x, y, mask;
  };
  // 8 -x, 2 +x, 1 -y, 4 +y; the exit door is wall-like; nothing outside 0..N-1.
  const Case cases[] = {
      {{"...", ".#.", "..."}, 1, 1, 0},
      {{"...", "##.", "..."}, 1, 1, 8},
      {{"...", ".##", "..."}, 1, 1, 2},
      {{".#.", ".#.", "..."}, 1, 1, 1},
      {{"...", ".#.", ".#."}, 1, 1, 4},
      {{".#.", "###", ".#."}, 1, 1, 15},
      {{".D.", "D#D", ".D."}, 1, 1, 15},
      {{"#..", "...", "..."}, 0, 0, 0},
      {{"###", "...", "..."}, 2, 0, 8},
  };
  for (const Case& c : cases) {
    // Size 3 makes the drawing the whole maze, so in the last case (2,0) has nothing at +x and
    // only the wall at -x counts, giving 8.
    SetGrid(game, 3, c.rows);
    EXPECT_EQ(quarn::WallMask(game.LevelParts(), c.x, c.y), c.mask)
        << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
  }
}

// The generator asks the wall blocks what CanGrowWall and WallMask answer from the grid, for
// every cell of the maze and of the ring around it: they must agree as walls come and go.
TEST_F(MazeGeneratorTest, WallBlocksAgreeWithTheGrid) {
  // The standard fixes this engine's output for a given seed, and the raw values are used without
  // a distribution, so every platform tests the same walls.
  std::mt19937 random(11);
  // The largest size still leaves room in the array for the ring cell at index n.
  for (const int n : {quarn::kMinMazeSize, 57, quarn::kGridSide - 1}) {
    SetGrid(game, n, {});
    quarn::WallBlocks& blocks = game.GetWorld().wallBlocks;
    // The blocks must start as empty as the grid drawn above; from here on every change is made to
    // both.
    blocks.Reset(n);
    for (int checkpoint = 0; checkpoint < 4; ++checkpoint) {
      // Mostly walls appearing, some opening again: sparse to dense.
      for (int step = 0; step < n * n / 6; ++step) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(n));
        const int y = static_cast<int>(random() % static_cast<unsigned>(n));
        CellCode& cell = game.GetWorld().maze.cell[x][y];
        const bool wall = cell == CellCode::Wall;
        // A wall that is hit opens only one time in four, so the grid fills up from checkpoint to
        // checkpoint. The second number is drawn only when the cell is a wall.
        if (wall && random() % 4 != 0) continue;
        cell = wall ? CellCode::Open : CellCode::Wall;
        if (wall) {
          blocks.RemoveWall(quarn::CellKeyOf(x, y));
        } else {
          blocks.AddWall(quarn::CellKeyOf(x, y));
        }
      }
      for (int x = -1; x <= n; ++x) {
        for (int y = -1; y <= n; ++y) {
          const int key = quarn::CellKeyOf(x, y);
          const bool inside = x >= 0 && y >= 0 && x < n && y < n;
          SCOPED_TRACE("n " + std::to_string(n) + " cell " + std::to_string(x) + "," + std::to_string(y));
          // Outside the maze the blocks must always refuse. The grid rule alone does not: a cell
          // just beyond the border can have exactly one wall neighbour and would be allowed.
          ASSERT_EQ(blocks.Grows(key), inside && quarn::CanGrowWall(game.LevelParts(), x, y));
          if (!inside) continue;
          ASSERT_EQ(blocks.IsWall(key), game.GetWorld().maze.cell[x][y] == CellCode::Wall);
          // Masks are compared for walls only; nothing is demanded of them for open cells.
          if (blocks.IsWall(key)) {
            ASSERT_EQ(blocks.Mask(key), quarn::WallMask(game.LevelParts(), x, y));
          }
        }
      }
    }
  }
}

TEST_F(MazeGeneratorTest, GrowWallQueuesOnlyNeighboursThatMayGrowInsideTheMaze) {
  SetGrid(game, 6, {"######", "#....#", "#....#", "#....#", "#....#", "######"});
  game.GetWorld().frontier.Clear();
  // Queued first, so that the final size of 1 also shows that growing a cell takes it off the
  // frontier.
  game.GetWorld().frontier.Append(quarn::CellKeyOf(2, 1));
  quarn::GrowWall(game.LevelParts(), 2, 1);  // touches the top border
  EXPECT_EQ(game.GetWorld().maze.cell[2][1], CellCode::Wall);
  // (1,1) and (3,1) have two wall neighbours now; (2,0) is the border; (2,2) may grow.
  ASSERT_EQ(game.GetWorld().frontier.Size(), 1);
  // (2,2) has its only wall neighbour at (2,1), and the rest of its block outside row 1 is open.
  EXPECT_EQ(game.GetWorld().frontier.At(0), quarn::CellKeyOf(2, 2));
}

TEST_F(MazeGeneratorTest, PickUnownedTreasure) {
  quarn::ScoreRecord full = quarn::ResetRecordValue();
  // Slot i holds id kRecordTreasures - i, so every id is owned, in descending order.
  for (int i = 0; i < quarn::kRecordTreasures; ++i) full.treasures[i] = quarn::kRecordTreasures - i;
  full.treasureCount = quarn::kRecordTreasures;
  platform::RandomSource random(7);
  EXPECT_EQ(quarn::PickUnownedTreasure(full, random), 0);
  // Were a number taken, every later draw of the level would shift.
  EXPECT_EQ(random.Next(), platform::RandomSource(7).Next()) << "a full record must not draw";

  quarn::ScoreRecord allButNine = full;
  // treasureCount still says the record is full, so this also shows that ownership is read from
  // the slots and not from the count.
  allButNine.treasures[quarn::kRecordTreasures - 9] = 0;  // slot that held id 9
  // Only one id is free, so every seed must lead to 9.
  for (unsigned seed = 1; seed < 20; ++seed) {
    platform::RandomSource seeded(seed);
    EXPECT_EQ(quarn::PickUnownedTreasure(allButNine, seeded), 9);
  }

  // Ids outside 1..20 in a slot own nothing; the pick is index draw % 20 of ids 1..20.
  quarn::ScoreRecord odd = quarn::ResetRecordValue();
  odd.treasures[0] = 99;
  odd.treasures[1] = -3;
  // No valid id is owned, so all twenty are free, and the + 1 turns index 0 into id 1.
  const int expected = platform::RandomSource(11).Next() % 20 + 1;
  random.Seed(11);
  EXPECT_EQ(quarn::PickUnownedTreasure(odd, random), expected);
}

TEST_F(MazeGeneratorTest, InsertDrawObjectKeepsInsertionOrderAmongEqualDepths) {
  game.GetWorld().drawList.clear();
  // Each object's variant is its insertion index. Depth 16 came in at 1 and 4, depth 32 at 0, 2
  // and 5, and depth 48 at 3, which gives the expected order.
  const int depths[] = {32, 16, 32, 48, 16, 32};
  for (int i = 0; i < 6; ++i)
    quarn::InsertDrawObject(game.GetWorld().drawList, quarn::DrawObject{0, depths[i], depths[i], 1, i});
  std::vector<int> order;
  for (const quarn::DrawObject& o : game.GetWorld().drawList) order.push_back(o.variant);
  EXPECT_EQ(order, (std::vector<int>{1, 4, 0, 2, 5, 3}));
}

// The frontier must behave exactly like a plain array with first-occurrence removal.
TEST_F(MazeGeneratorTest, FrontierBehavesLikeAPlainList) {
  quarn::Frontier frontier;
  std::vector<int> plain;
  std::mt19937 random(5);
  // Later rounds check that Clear leaves nothing behind from thousands of earlier steps.
  for (int round = 0; round < 3; ++round) {
    frontier.Clear();
    plain.clear();
    for (int step = 0; step < 4000; ++step) {
      const int op = static_cast<int>(random() % 3);
      // Appends are about twice as likely as removals, so the list grows long; an empty list can
      // only be appended to.
      if (op < 2 || plain.empty()) {
        // Only 36 different cells, so the list soon holds many duplicates and removing the wrong
        // copy would show.
        const int key = quarn::CellKeyOf(static_cast<int>(random() % 6), static_cast<int>(random() % 6));
        frontier.Append(key);
        plain.push_back(key);
      } else {
        const int i = static_cast<int>(random() % plain.size());
        const int key = plain[static_cast<size_t>(i)];
        if (random() % 2) {
          // Takes an index but removes the first entry with the same key, which may come earlier:
          // with keys 7, 3, 7 and index 2 the entry at 0 goes, leaving 3, 7.
          frontier.RemoveFirstOf(i);
        } else {
          frontier.RemoveFirst(key);
        }
        plain.erase(std::find(plain.begin(), plain.end(), key));
      }
      ASSERT_EQ(frontier.Size(), static_cast<int>(plain.size()));
      // Compares every position after each step, since the order decides which cell a random index
      // picks.
      for (size_t k = 0; k < plain.size(); ++k) ASSERT_EQ(frontier.At(static_cast<int>(k)), plain[k]);
    }
  }
  frontier.RemoveFirst(quarn::CellKeyOf(99, 99));  // absent: nothing happens
  EXPECT_EQ(frontier.Size(), static_cast<int>(plain.size()));
}

TEST_F(MazeGeneratorTest, MinimapShowsWallsAsWhiteTwoByTwoBlocks) {
  game.GetRandom().Seed(3);
  game.GetWorld().level.levelInCycle = 1;
  game.GetWorld().level.sizeSpread = 1;
  quarn::GenerateLevel(game.Levels());
  SDL_Surface* minimap = game.GetPictures().minimap;
  ASSERT_NE(minimap, nullptr);
  const int n = game.GetWorld().level.mazeSize;
  ASSERT_EQ(minimap->w, 2 * n);
  ASSERT_EQ(minimap->h, 2 * n);
  // SDL requires the lock before the pixels of some surfaces are touched.
  ASSERT_EQ(SDL_LockSurface(minimap), 0);
  // Packs white in the surface's own format, so the test does not rely on a fixed channel layout.
  const Uint32 white = SDL_MapRGB(minimap->format, 255, 255, 255);
  for (int y = 0; y < 2 * n; ++y) {
    for (int x = 0; x < 2 * n; ++x) {
      // pitch counts bytes and may include padding, so it is halved to step in 16-bit pixels
      // instead of using the width.
      const Uint16 pixel = static_cast<Uint16*>(minimap->pixels)[y * minimap->pitch / 2 + x];
      // Pixels 6 and 7 both map to cell 3. Only walls are white; the exit door and the items must
      // stay black like open cells.
      const bool wall = game.GetWorld().maze.cell[x / 2][y / 2] == CellCode::Wall;
      ASSERT_EQ(pixel, wall ? white : 0u) << x << "," << y;
    }
  }
  SDL_UnlockSurface(minimap);
}

}  // namespace
