// The maze generator: wall growing, item placement, the draw list and the minimap of a level.
#pragma once

#include "quarn/level.h"
#include "quarn/score_record.h"

namespace quarn {

struct QuarnGame;

// Whether the open cell (x, y) may become a wall touching exactly one wall and no other.
bool CanGrowWall(QuarnGame& game, int x, int y);
// Makes (x, y) a wall, drops it from the frontier and queues its neighbours that may grow.
void GrowWall(QuarnGame& game, int x, int y);
// Which neighbours of a wall are wall-like: 8 -x, 2 +x, 1 -y, 4 +y.
int WallMask(QuarnGame& game, int x, int y);
// Inserts after every entry of the same or a smaller depth.
void InsertDrawObject(QuarnGame& game, const DrawObject& object);
// A random treasure id (1..20) that the record does not hold yet, 0 when it holds them all.
int PickUnownedTreasure(const ScoreRecord& record);
// Grows a new maze for the current levelInCycle and places everything on it.
void GenerateLevel(QuarnGame& game);
// Brings out the bonus level's big diamond on a random open cell (diamond slot 5).
void PlaceBigDiamond(QuarnGame& game);

}  // namespace quarn
