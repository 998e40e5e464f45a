// The level dump: what a seed generates, as text, for regression checks without a window.
#include "quarn/level_dump.h"

#include <cstdlib>

#include "quarn/level_setup.h"
#include "quarn/pictures.h"

namespace quarn {

namespace {

// Returns the variant plus one, so variant 0 prints as 1 and 0 is left to mean that no treasure is
// lying.
int PlacedTreasure(const Labyrinth& world) {
  if (world.level.treasureState != 0) return 0;
  for (const DrawObject& o : world.drawList) {
    if (o.type == static_cast<int32_t>(CellCode::Treasure)) return o.variant + 1;
  }
  return 0;
}

}  // namespace

void DumpLevel(const Labyrinth& world, int wallSetNumber, std::FILE* out) {
  const LevelState& level = world.level;
  const int n = level.mazeSize;
  std::fprintf(out, "level %d cycle %d size %d wallset %d chase %d particles %d\n", level.levelsPlayed,
               level.levelInCycle, n, wallSetNumber, static_cast<int>(level.chaseMode), level.particlesOn);
  std::fprintf(out, "entrance %d %d exit %d %d minotaur %d %d treasure %d\n", level.entranceX, level.entranceY,
               level.exitX, level.exitY, world.minotaur.x / kCellPixels, world.minotaur.y / kCellPixels,
               PlacedTreasure(world));
  // Room for a full grid row with its LF and NUL: size 99 fills 101 of the 102 bytes.
  char row[kGridSide + 2];
  for (int y = 0; y < n; ++y) {
    // The cell codes end at 8, so one digit holds each.
    for (int x = 0; x < n; ++x) row[x] = static_cast<char>('0' + static_cast<int>(world.maze.cell[x][y]));
    row[n] = '\n';
    row[n + 1] = '\0';
    std::fputs(row, out);
  }
}

void RunLevelDump(const LevelSetup& setup, int levels, unsigned seed, std::FILE* out) {
  // Must precede the first level: with a count of 0 LoadWallSet skips its random draw, which
  // shifts the sequence the maze grows from.
  setup.walls.count = CountWallSets();
  // Seeded once, so level 3 also depends on the draws of levels 1 and 2.
  setup.random.Seed(seed);
  for (int i = 0; i < levels; ++i) {
    if (i == 0) {
      // This already starts level 1 after resetting the counters.
      StartNewGame(setup);
    } else {
      StartNextLevel(setup);
    }
    DumpLevel(setup.world, setup.walls.number, out);
  }
  FreeSounds(setup.sounds);
  FreeGraphics(setup.pictures, setup.walls);
}

}  // namespace quarn
