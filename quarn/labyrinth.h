// The level being played: its maze and what growing it needs, the Minotaur's trail, the walkers
// and the draw list. The game owns one; the generator, the play and the view are handed it.
#pragma once

#include "quarn/frontier.h"
#include "quarn/level.h"
#include "quarn/wall_blocks.h"

namespace quarn {

struct Labyrinth {
  LevelState level;
  MazeGrid maze = {};
  TrailMarks trail = {};
  Frontier frontier;
  WallBlocks wallBlocks;
  DrawList drawList;
  Walker player;
  Walker minotaur;
};

}  // namespace quarn
