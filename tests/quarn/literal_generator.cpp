// The level recipe read literally: the oracle for the game's generator.
#include "tests/quarn/literal_generator.h"

#include <cstdlib>

namespace quarn_test {

namespace {

// Builds a complete level from a stream of random numbers and returns it by value. Literal wraps
// the level under construction together with the frontier, the list of cells where a wall may
// still grow. GenerateLiteral fixes the size, border, entrance and exit, plants starting walls,
// empties the frontier at random, and then places the items on cells that stayed open. The order
// and number of draws are part of the result, so moving, adding or skipping one changes everything
// after it. Cells are indexed [x][y].
struct Literal {
  LiteralLevel& out;
  int n;
  std::vector<std::pair<int, int>> frontier;

  // The bounds are those of the array, not of n, so neighbours at -1 can be asked about and count
  // as open. The exit door (3) is no wall here, unlike in WallLike.
  bool Wall(int x, int y) const { return x >= 0 && y >= 0 && x < 100 && y < 100 && out.cell[x][y] == 1; }

  bool CanGrowWall(int x, int y) const {
    if (Wall(x, y)) return false;
    // side holds the last wall neighbour found; it is meaningful only when count is exactly 1,
    // which the check below ensures.
    int count = 0, side = -1;
    if (Wall(x - 1, y)) ++count, side = 0;
    if (Wall(x + 1, y)) ++count, side = 1;
    if (Wall(x, y - 1)) ++count, side = 2;
    if (Wall(x, y + 1)) ++count, side = 3;
    if (count != 1) return false;
    // Scans the 3x3 block except the row or column on the wall's side. For (1,1) with its wall at
    // (0,1), a wall at (0,0) is ignored but one at (2,0) refuses the cell. A new wall thus touches
    // existing ones on one side only.
    for (int cx = x - 1; cx <= x + 1; ++cx) {
      for (int cy = y - 1; cy <= y + 1; ++cy) {
        if (side == 0 && cx == x - 1) continue;
        if (side == 1 && cx == x + 1) continue;
        if (side == 2 && cy == y - 1) continue;
        if (side == 3 && cy == y + 1) continue;
        if (Wall(cx, cy)) return false;
      }
    }
    return true;
  }

  // Keeps the order of the rest, because later draws index into the list. Only one copy of a
  // duplicate goes, and an absent cell changes nothing.
  void RemoveFirst(int x, int y) {
    for (size_t i = 0; i < frontier.size(); ++i) {
      if (frontier[i].first == x && frontier[i].second == y) {
        frontier.erase(frontier.begin() + static_cast<long>(i));
        return;
      }
    }
  }

  // The cell becomes a wall before its neighbours are tested, so each test sees it. A neighbour
  // already queued is queued again, and older entries may no longer qualify, which is why the main
  // loop tests every cell it picks.
  void GrowWall(int x, int y) {
    out.cell[x][y] = 1;
    RemoveFirst(x, y);
    const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& c : nb) {
      if (c[0] >= 0 && c[0] <= n - 1 && c[1] >= 0 && c[1] <= n - 1 && CanGrowWall(c[0], c[1])) {
        frontier.push_back({c[0], c[1]});
      }
    }
  }

  bool WallLike(int x, int y) const { return out.cell[x][y] == 1 || out.cell[x][y] == 3; }

  // Each side has its own bit, so a wall-like neighbour at +x and one at +y give 2 + 4 = 6. Sides
  // beyond the maze edge add nothing.
  int WallMask(int x, int y) const {
    int m = 0;
    if (x > 0 && WallLike(x - 1, y)) m += 8;
    if (x < n - 1 && WallLike(x + 1, y)) m += 2;
    if (y > 0 && WallLike(x, y - 1)) m += 1;
    if (y < n - 1 && WallLike(x, y + 1)) m += 4;
    return m;
  }

  void Insert(quarn::DrawObject o) {
    auto& list = out.drawList;
    for (size_t i = 0; i < list.size(); ++i) {
      // Strictly greater puts a new object behind those of equal depth.
      if (list[i].depth > o.depth) {
        list.insert(list.begin() + static_cast<long>(i), o);
        return;
      }
    }
    list.push_back(o);
  }

  // Draws x, then y, both in 1..n-2, and repeats the pair until the cell is open. It needs at
  // least one open inner cell to end.
  void RandomOpenCell(platform::RandomSource& random, int& x, int& y) const {
    do {
      x = random.Next() % (n - 2) + 1;
      y = random.Next() % (n - 2) + 1;
    } while (out.cell[x][y] != 0);
  }
};

// A cell is 16 pixels wide: cell (2,3) gives x 32, y 48 and depth 80.
quarn::DrawObject Object(int x, int y, int type, int variant) {
  return quarn::DrawObject{16 * x, 16 * y, 16 * x + 16 * y, type, variant};
}

}  // namespace

LiteralLevel GenerateLiteral(platform::RandomSource& random, int levelInCycle, int sizeSpread,
                             const quarn::ScoreRecord& record, int forcedSize) {
  LiteralLevel out;
  const bool bonus = levelInCycle == 5;
  out.keyState = bonus ? -1 : 0;
  out.treasureState = -1;
  out.particlesOn = random.Next() % 100 <= 4 ? 1 : 0;
  // A spread of 1 always gives 20; the cap of 80 gives at most 79 + 20 = 99, which fits the
  // 100-cell arrays.
  int n = random.Next() % sizeSpread + 20;
  // The size is drawn even when forced, so the numbers that follow stay the same.
  if (forcedSize > 0) n = forcedSize;
  sizeSpread += 3;
  if (sizeSpread > 80) sizeSpread = 80;
  out.n = n;
  out.sizeSpreadAfter = sizeSpread;
  out.bonusTimeLimit = static_cast<int>(n * 1.5);
  out.chaseMode = random.Next() % 2;
  Literal g{out, n, {}};

  for (int x = 0; x < 100; ++x) {
    for (int y = 0; y < 100; ++y) {
      if (x < n && y < n && (x == 0 || y == 0 || x == n - 1 || y == n - 1)) out.cell[x][y] = 1;
    }
  }
  int ex = random.Next() % (n - 2) + 1;
  int ey = random.Next() % (n - 2) + 1;
  // One coordinate moves to an edge while the other stays in 1..n-2, so the entrance is never a
  // corner.
  if (random.Next() % 10 > 4) {
    if (random.Next() % 10 > 4) ex = 0; else ex = n - 1;
  } else {
    if (random.Next() % 10 > 4) ey = 0; else ey = n - 1;
  }
  int xx = random.Next() % (n - 2) + 1;
  int xy = random.Next() % (n - 2) + 1;
  if (random.Next() % 10 > 4) {
    if (random.Next() % 10 > 4) xx = 0; else xx = n - 1;
  } else {
    if (random.Next() % 10 > 4) xy = 0; else xy = n - 1;
  }
  // An exit on or right beside the entrance moves to the opposite side: with n = 20, entrance
  // (0,5) and exit (0,6) give exit (19,6).
  if ((ex == xx && std::abs(ey - xy) <= 1) || (ey == xy && std::abs(ex - xx) == 1)) {
    if (ex == 0) xx = n - 1;
    else if (ex == n - 1) xx = 0;
    else if (ey == 0) xy = n - 1;
    else if (ey == n - 1) xy = 0;
  }
  out.entranceX = ex, out.entranceY = ey, out.exitX = xx, out.exitY = xy;
  out.cell[ex][ey] = 0;
  g.RemoveFirst(ex, ey);
  // On a bonus level the exit is still drawn, but its border cell remains a wall.
  if (!bonus) {
    out.cell[xx][xy] = 0;
    g.RemoveFirst(xx, xy);
    out.cell[xx][xy] = 3;
  }
  // Tries walls along the inside of the border: with n = 20 one coordinate is 1 or 18 and the
  // other lies in 2..17.
  for (int i = 0; i < n - 2; ++i) {
    int a, b;
    if (random.Next() % 2 == 1) {
      a = (random.Next() % 2) * (n - 3) + 1;
      b = random.Next() % (n - 4) + 2;
    } else {
      a = random.Next() % (n - 4) + 2;
      b = (random.Next() % 2) * (n - 3) + 1;
    }
    // The larger of the two axis distances; more than 1 keeps these first walls off the eight
    // cells around the entrance and exit.
    const int toEntrance = std::max(std::abs(a - ex), std::abs(b - ey));
    const int toExit = std::max(std::abs(a - xx), std::abs(b - xy));
    if (g.CanGrowWall(a, b) && toEntrance > 1 && toExit > 1) g.GrowWall(a, b);
  }
  for (int i = 0; i < n / 30 + 1; ++i) {
    const int a = random.Next() % (n - 6) + 3;
    const int b = random.Next() % (n - 6) + 3;
    bool clear = true;
    for (int x = a - 1; x <= a + 1; ++x) {
      for (int y = b - 1; y <= b + 1; ++y) clear = clear && out.cell[x][y] == 0;
    }
    // CanGrowWall would refuse a cell without a wall neighbour, so a free-standing wall is set
    // directly once its 3x3 block is open.
    if (clear) g.GrowWall(a, b);
  }
  out.playerX = 16 * ex;
  out.playerY = 16 * ey;
  if (ex == 0) out.playerDirection = 3;
  else if (ex == n - 1) out.playerDirection = 1;
  else if (ey == 0) out.playerDirection = 0;
  else if (ey == n - 1) out.playerDirection = 2;
  // Every round removes an entry. Only growth adds new ones, and walls never reopen, so the loop
  // ends.
  while (!g.frontier.empty()) {
    const int i = random.Next() % static_cast<int>(g.frontier.size());
    const auto c = g.frontier[static_cast<size_t>(i)];
    if (g.CanGrowWall(c.first, c.second)) g.GrowWall(c.first, c.second);
    else g.RemoveFirst(c.first, c.second);
  }
  // Runs after the last wall has grown, so the masks are final, and before the items, which
  // therefore follow walls of equal depth.
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (out.cell[x][y] != 0) g.Insert(Object(x, y, out.cell[x][y], out.cell[x][y] == 1 ? g.WallMask(x, y) : 0));
    }
  }
  int x, y;
  if (!bonus) {
    g.RandomOpenCell(random, x, y);
    out.cell[x][y] = 5;
    out.keyX = 16 * x, out.keyY = 16 * y;
    g.Insert(Object(x, y, 5, 0));
  }
  g.RandomOpenCell(random, x, y);
  out.cell[x][y] = 6;
  out.mapX = 16 * x, out.mapY = 16 * y;
  g.Insert(Object(x, y, 6, 0));
  if (random.Next() % 100 <= 29) {
    bool owned[21] = {};
    for (int id : record.treasures) {
      if (id >= 1 && id <= 20) owned[id] = true;
    }
    std::vector<int> free;
    for (int id = 1; id <= 20; ++id) {
      if (!owned[id]) free.push_back(id);
    }
    // With nothing left to own, no number is drawn.
    const int t = free.empty() ? 0 : free[static_cast<size_t>(random.Next() % static_cast<int>(free.size()))];
    if (t > 0) {
      g.RandomOpenCell(random, x, y);
      out.cell[x][y] = 2;
      out.treasureX = 16 * x, out.treasureY = 16 * y;
      g.Insert(Object(x, y, 2, t - 1));
      out.treasureState = 0;
    }
  }
  if (bonus) {
    int placed = 0;
    while (placed < 5) {
      x = random.Next() % (n - 2) + 1;
      y = random.Next() % (n - 2) + 1;
      if (out.cell[x][y] != 0) continue;
      out.cell[x][y] = 7;
      out.diamondX[placed] = 16 * x, out.diamondY[placed] = 16 * y;
      g.Insert(Object(x, y, 7, 0));
      ++placed;
    }
    out.minotaurX = out.minotaurY = -100;
  } else {
    for (;;) {
      x = random.Next() % (n - 2) + 1;
      y = random.Next() % (n - 2) + 1;
      // Both axes must differ by more than 5, not just one. The cell is not marked and gets no
      // draw object.
      if (std::abs(x - ex) > 5 && std::abs(y - ey) > 5 && out.cell[x][y] == 0) break;
    }
    out.minotaurX = 16 * x, out.minotaurY = 16 * y;
  }
  return out;
}

}  // namespace quarn_test
