// The maze generator: wall growing, item placement, the draw list and the minimap's pixels of a
// level. It sees only the parts of the game a level is made of, and the game's random source.
#pragma once

#include <SDL/SDL.h>

#include <vector>

#include "platform/random_source.h"
#include "quarn/frontier.h"
#include "quarn/level.h"
#include "quarn/score_record.h"
#include "quarn/wall_blocks.h"

namespace quarn {

// What growing a level writes, and where its numbers come from.
struct MazeParts {
  LevelState& level;
  MazeGrid& maze;
  TrailMarks& trail;
  Frontier& frontier;
  WallBlocks& wallBlocks;
  DrawList& drawList;
  Walker& player;
  Walker& minotaur;
  std::vector<Uint16>& minimapPixels;  // 2N x 2N 16-bit pixels, kept from level to level
  platform::RandomSource& random;
};

// Whether the open cell (x, y) may become a wall touching exactly one wall and no other.
bool CanGrowWall(const MazeParts& parts, int x, int y);
// Makes (x, y) a wall, drops it from the frontier and queues its neighbours that may grow.
void GrowWall(const MazeParts& parts, int x, int y);
// Which neighbours of a wall are wall-like: 8 -x, 2 +x, 1 -y, 4 +y.
int WallMask(const MazeParts& parts, int x, int y);
// Inserts after every entry of the same or a smaller depth.
void InsertDrawObject(DrawList& list, const DrawObject& object);
// A random treasure id (1..20) that the record does not hold yet, 0 when it holds them all.
int PickUnownedTreasure(const ScoreRecord& record, platform::RandomSource& random);
// Grows a new maze for the current levelInCycle and places everything on it; the record says
// which treasures are still to find. `forcedMazeSize` > 0 replaces N right after N is drawn
// (the benchmarks measure the largest maze).
void GrowLevel(const MazeParts& parts, const ScoreRecord& record, int forcedMazeSize = 0);
// Brings out the bonus level's big diamond on a random open cell (diamond slot 5).
void PlaceBigDiamond(const MazeParts& parts);

}  // namespace quarn
