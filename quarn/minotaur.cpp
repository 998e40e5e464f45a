// The Minotaur's two ways of roaming: a random walk that turns back only from dead ends, and a
// trail walk that prefers the least-trodden way.
#include "quarn/minotaur.h"

#include <cstdlib>
#include <utility>

#include "quarn/quarn_game.h"

namespace quarn {

namespace {

constexpr int kDirections = 4;
constexpr int kShuffleSwaps = 8;
constexpr int kDeadEndWalls = 3;
constexpr int kDeadEndWeight = 5;

bool WallLikeAt(const QuarnGame& game, int x, int y) { return IsWallLike(game.maze.cell[x][y]); }

bool Inside(QuarnGame& game, int x, int y) {
  const int n = game.level.mazeSize;
  return x >= 0 && y >= 0 && x < n && y < n;
}

int CellOf(int pixels) { return pixels / kCellPixels; }

}  // namespace

bool IsPassable(QuarnGame& game, int x, int y) { return Inside(game, x, y) && !WallLikeAt(game, x, y); }

void NeighbourCell(int x, int y, Direction direction, int* nx, int* ny) {
  *nx = x + (direction == PlusX ? 1 : direction == MinusX ? -1 : 0);
  *ny = y + (direction == PlusY ? 1 : direction == MinusY ? -1 : 0);
}

Direction ChooseWanderDirection(QuarnGame& game) {
  const Walker& m = game.minotaur;
  const int cx = CellOf(m.x);
  const int cy = CellOf(m.y);
  const int d = m.direction;
  const int back = d + 2 <= 3 ? d + 2 : d - 2;
  int candidate[kDirections] = {(back + 1) % kDirections, (back + 2) % kDirections, (back + 3) % kDirections, back};
  for (int k = 0; k < kShuffleSwaps; ++k) {
    const int i = game.random.Next() % 3;
    const int j = game.random.Next() % 3;
    std::swap(candidate[i], candidate[j]);
  }
  for (const int c : candidate) {
    int nx, ny;
    NeighbourCell(cx, cy, static_cast<Direction>(c), &nx, &ny);
    if (IsPassable(game, nx, ny)) return static_cast<Direction>(c);
  }
  return m.direction;
}

int TrailWeight(QuarnGame& game, int x, int y) {
  if (!Inside(game, x, y)) return 1;
  int walls = 0;
  const int neighbours[kDirections][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : neighbours) {
    if (Inside(game, n[0], n[1]) && WallLikeAt(game, n[0], n[1])) ++walls;
  }
  return 1 + (walls >= kDeadEndWalls ? kDeadEndWeight : 0);
}

Direction ChooseTrailDirection(QuarnGame& game) {
  const int cx = CellOf(game.minotaur.x);
  const int cy = CellOf(game.minotaur.y);
  if (Inside(game, cx, cy)) game.trail.mark[cx][cy] += TrailWeight(game, cx, cy);
  int best = -1;
  Direction result = PlusY;
  if (IsPassable(game, cx - 1, cy)) {
    best = game.trail.mark[cx - 1][cy];
    result = MinusX;
  }
  // The later candidates, in order; each must beat the best mark or win the one-in-ten draw.
  const Direction later[] = {PlusX, MinusY, PlusY};
  for (const Direction d : later) {
    int nx, ny;
    NeighbourCell(cx, cy, d, &nx, &ny);
    if (!IsPassable(game, nx, ny)) continue;
    const int mark = game.trail.mark[nx][ny];
    if (best < 0 || best > mark || game.random.Next() % 10 > 8) {
      best = mark;
      result = d;
    }
  }
  return result;
}

}  // namespace quarn
