// The Minotaur's two ways of roaming: a random walk that turns back only from dead ends, and a
// trail walk that prefers the least-trodden way.
#include "quarn/minotaur.h"

#include <cstdlib>
#include <utility>

#include "quarn/maze_generator.h"

namespace quarn {

namespace {

// Chooses the Minotaur's next direction from the cell it stands on, either by a shuffled random
// walk or by the marks it leaves on the trail grid. Both choosers turn pixels into a cell, try
// neighbours through NeighbourCell and accept one only if IsPassable agrees; moving is left to the
// caller. They draw from the random source the generator also uses, so an added or dropped draw
// shifts what is drawn later.
constexpr int kDirections = 4;
constexpr int kShuffleSwaps = 8;
constexpr int kDeadEndWalls = 3;
constexpr int kDeadEndWeight = 5;

bool WallLikeAt(const MazeParts& parts, int x, int y) { return IsWallLike(parts.maze.cell[x][y]); }

bool Inside(const MazeParts& parts, int x, int y) {
  const int n = parts.level.mazeSize;
  return x >= 0 && y >= 0 && x < n && y < n;
}

int CellOf(int pixels) { return pixels / kCellPixels; }

}  // namespace

// Inside must be tested first, because WallLikeAt indexes the grid without a range check.
bool IsPassable(const MazeParts& parts, int x, int y) { return Inside(parts, x, y) && !WallLikeAt(parts, x, y); }

void NeighbourCell(int x, int y, Direction direction, int* nx, int* ny) {
  *nx = x + (direction == PlusX ? 1 : direction == MinusX ? -1 : 0);
  *ny = y + (direction == PlusY ? 1 : direction == MinusY ? -1 : 0);
}

Direction ChooseWanderDirection(const MazeParts& parts) {
  const Walker& m = parts.minotaur;
  const int cx = CellOf(m.x);
  const int cy = CellOf(m.y);
  const int d = m.direction;
  // Opposite directions are two apart in 0..3: 1 gives 3, and 3 gives 1.
  const int back = d + 2 <= 3 ? d + 2 : d - 2;
  int candidate[kDirections] = {(back + 1) % kDirections, (back + 2) % kDirections, (back + 3) % kDirections, back};
  for (int k = 0; k < kShuffleSwaps; ++k) {
    // Only slots 0 to 2 are shuffled, so `back` stays last and is taken only when the other three
    // are blocked.
    const int i = parts.random.Next() % 3;
    const int j = parts.random.Next() % 3;
    std::swap(candidate[i], candidate[j]);
  }
  for (const int c : candidate) {
    int nx, ny;
    NeighbourCell(cx, cy, static_cast<Direction>(c), &nx, &ny);
    if (IsPassable(parts, nx, ny)) return static_cast<Direction>(c);
  }
  return m.direction;
}

int TrailWeight(const MazeParts& parts, int x, int y) {
  if (!Inside(parts, x, y)) return 1;
  int walls = 0;
  const int neighbours[kDirections][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : neighbours) {
    if (Inside(parts, n[0], n[1]) && WallLikeAt(parts, n[0], n[1])) ++walls;
  }
  // Three walls give 1 + 5 = 6, so a visited dead end repels the trail walk as strongly as six
  // ordinary visits.
  return 1 + (walls >= kDeadEndWalls ? kDeadEndWeight : 0);
}

Direction ChooseTrailDirection(const MazeParts& parts) {
  const int cx = CellOf(parts.minotaur.x);
  const int cy = CellOf(parts.minotaur.y);
  if (Inside(parts, cx, cy)) parts.trail.mark[cx][cy] += TrailWeight(parts, cx, cy);
  // -1 means no passable neighbour so far, so the first one found is taken whatever its mark.
  int best = -1;
  Direction result = PlusY;
  if (IsPassable(parts, cx - 1, cy)) {
    best = parts.trail.mark[cx - 1][cy];
    result = MinusX;
  }
  // The later candidates, in order; each must beat the best mark or win the one-in-ten draw.
  const Direction later[] = {PlusX, MinusY, PlusY};
  for (const Direction d : later) {
    int nx, ny;
    NeighbourCell(cx, cy, d, &nx, &ny);
    if (!IsPassable(parts, nx, ny)) continue;
    const int mark = parts.trail.mark[nx][ny];
    // The draw is made only when the mark is not lower, and only a 9 wins. A winner replaces
    // `best` even when higher: after a 5 beats a 3 this way, a following 4 wins outright.
    if (best < 0 || best > mark || parts.random.Next() % 10 > 8) {
      best = mark;
      result = d;
    }
  }
  return result;
}

}  // namespace quarn
