// The Minotaur's two ways of roaming: a random walk that turns back only from dead ends, and a
// trail walk that prefers the least-trodden way.
#pragma once

#include "quarn/level.h"
#include "quarn/maze_generator.h"

namespace quarn {

// Whether a walker may enter the cell (x, y): inside the maze and neither wall nor closed door.
bool IsPassable(const MazeParts& parts, int x, int y);
// The cell next to (x, y) in a direction.
void NeighbourCell(int x, int y, Direction direction, int* nx, int* ny);

// Random turns at every cell, back only from a dead end. A cell without a way out (which no
// generated maze has) keeps the current direction.
Direction ChooseWanderDirection(const MazeParts& parts);
// 1 outside the grid; 1 inside, or 6 for a dead end (three or more wall-like neighbours).
int TrailWeight(const MazeParts& parts, int x, int y);
// Marks the Minotaur's cell and picks the neighbour with the fewest marks (a later one that is
// not lower still wins one time in ten).
Direction ChooseTrailDirection(const MazeParts& parts);

}  // namespace quarn
