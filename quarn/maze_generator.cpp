// The maze generator. Every number is drawn in the order of the level's recipe, so one seed
// always gives the same sequence of levels.
#include "quarn/maze_generator.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quarn {

namespace {

constexpr int kTreasureChancePercent = 29;  // a draw % 100 <= 29: 30 %
constexpr int kParticleChancePercent = 4;   // a draw % 100 <= 4: 5 %
constexpr int kMinotaurMinDistance = 5;     // cells from the entrance, on both axes

CellCode& Cell(const MazeParts& parts, int x, int y) { return parts.maze.cell[x][y]; }

// Cells outside the grid are not walls; only code 1 counts.
bool IsWall(const MazeParts& parts, int x, int y) {
  if (static_cast<unsigned>(x) >= static_cast<unsigned>(kGridSide)) return false;
  if (static_cast<unsigned>(y) >= static_cast<unsigned>(kGridSide)) return false;
  return parts.maze.cell[x][y] == CellCode::Wall;
}

int Random(platform::RandomSource& random, int n) { return random.Next() % n; }

int BlockCodeFromGrid(const MazeParts& parts, int x, int y) {
  int code = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (IsWall(parts, x + dx, y + dy)) code |= BlockBit(dx, dy);
    }
  }
  return code;
}

// While a level grows its walls live in parts.wallBlocks alone; the grid gets them when the draw
// list is built (WriteGrownWalls), which visits every cell anyway.

// Makes the cell a wall and queues its neighbours that may grow (-x, +x, -y, +y: the recipe's
// order), the rule taken from the wall blocks: a neighbour off the maze is on their closed ring.
// The caller has taken the cell off the frontier. Inlined into the growing loop, which runs it
// thousands of times a level: the call itself cost a twentieth of the generator.
[[gnu::always_inline]] inline void RaiseWall(const MazeParts& parts, int key) {
  WallBlocks& blocks = parts.wallBlocks;
  Frontier& frontier = parts.frontier;
  blocks.AddWall(key);
  for (const int neighbour : {key - kKeyStride, key + kKeyStride, key - 1, key + 1}) {
    if (blocks.Grows(neighbour)) frontier.Append(neighbour);
  }
}

// A seed grows where it stands, listed or not.
void GrowSeed(const MazeParts& parts, int key) {
  parts.frontier.RemoveFirst(key);
  RaiseWall(parts, key);
}

// The same from the grid, which it also writes: the rule as the recipe states it.
void GrowWallFromGrid(const MazeParts& parts, int x, int y) {
  parts.maze.cell[x][y] = CellCode::Wall;
  parts.wallBlocks.AddWall(CellKeyOf(x, y));
  parts.frontier.RemoveFirst(CellKeyOf(x, y));
  const int n = parts.level.mazeSize;
  const int nx[4] = {x - 1, x + 1, x, x};
  const int ny[4] = {y, y, y - 1, y + 1};
  for (int i = 0; i < 4; ++i) {
    if (nx[i] < 0 || ny[i] < 0 || nx[i] >= n || ny[i] >= n) continue;
    if (CanGrowWall(parts, nx[i], ny[i])) parts.frontier.Append(CellKeyOf(nx[i], ny[i]));
  }
}

// A random cell off the border: x drawn first, then y.
void RandomInnerCell(const MazeParts& parts, int& x, int& y) {
  const int n = parts.level.mazeSize;
  x = Random(parts.random, n - 2) + 1;
  y = Random(parts.random, n - 2) + 1;
}

// A random cell off the border; repeated until it is open.
void RandomOpenCell(const MazeParts& parts, int& x, int& y) {
  do {
    RandomInnerCell(parts, x, y);
  } while (Cell(parts, x, y) != CellCode::Open);
}

int Pixels(int cell) { return cell * kCellPixels; }

DrawObject ObjectAt(int x, int y, CellCode type, int variant) {
  DrawObject o;
  o.x = Pixels(x);
  o.y = Pixels(y);
  o.depth = o.x + o.y;
  o.type = static_cast<int32_t>(type);
  o.variant = variant;
  return o;
}

// Puts an item on a random open cell and in the draw list; returns its cell.
void PlaceItem(const MazeParts& parts, CellCode type, int variant, int& x, int& y) {
  RandomOpenCell(parts, x, y);
  Cell(parts, x, y) = type;
  InsertDrawObject(parts.drawList, ObjectAt(x, y, type, variant));
}

// A border cell: a random place on one of the four sides.
void DrawBorderCell(const MazeParts& parts, int& x, int& y) {
  const int n = parts.level.mazeSize;
  RandomInnerCell(parts, x, y);
  if (Random(parts.random, 10) > 4) {
    x = Random(parts.random, 10) > 4 ? 0 : n - 1;
  } else {
    y = Random(parts.random, 10) > 4 ? 0 : n - 1;
  }
}

bool Neighbours(int ax, int ay, int bx, int by) {
  return (ax == bx && std::abs(ay - by) <= 1) || (ay == by && std::abs(ax - bx) == 1);
}

void OpenCell(const MazeParts& parts, int x, int y) {
  Cell(parts, x, y) = CellCode::Open;
  parts.wallBlocks.RemoveWall(CellKeyOf(x, y));
  parts.frontier.RemoveFirst(CellKeyOf(x, y));
}

void ResetLevelVariables(const MazeParts& parts) {
  LevelState& level = parts.level;
  level.keyState = level.IsBonusLevel() ? -1 : 0;
  level.mapCarried = 0;
  level.treasureState = -1;
  level.particlesOn = Random(parts.random, 100) <= kParticleChancePercent ? 1 : 0;
  level.diamondsTaken = 0;
  level.doorFade = -1;
}

void ChooseMazeSize(const MazeParts& parts, int forcedMazeSize) {
  LevelState& level = parts.level;
  level.mazeSize = Random(parts.random, level.sizeSpread) + kMinMazeSize;
  if (forcedMazeSize > 0) level.mazeSize = std::clamp(forcedMazeSize, kMinMazeSize, kGridSide - 1);
  level.sizeSpread = std::min(level.sizeSpread + 3, kMaxSizeSpread);
  level.bonusTimeLimit = static_cast<int32_t>(level.mazeSize * 1.5);
}

void ResetWalkers(const MazeParts& parts) {
  parts.level.minimapShown = 0;
  parts.level.caughtFade = 255;
  for (Walker* w : {&parts.player, &parts.minotaur}) {
    w->moving = 0;
    w->frame = 0.0f;
  }
}

void BuildBorder(const MazeParts& parts) {
  const int n = parts.level.mazeSize;
  for (int i = 0; i < n; ++i) {
    parts.wallBlocks.AddWall(CellKeyOf(i, 0));
    parts.wallBlocks.AddWall(CellKeyOf(i, n - 1));
    parts.wallBlocks.AddWall(CellKeyOf(0, i));
    parts.wallBlocks.AddWall(CellKeyOf(n - 1, i));
  }
}

void PlaceEntranceAndExit(const MazeParts& parts) {
  LevelState& level = parts.level;
  const int n = parts.level.mazeSize;
  int ex, ey, xx, xy;
  DrawBorderCell(parts, ex, ey);
  DrawBorderCell(parts, xx, xy);
  if (Neighbours(ex, ey, xx, xy)) {
    if (ex == 0) {
      xx = n - 1;
    } else if (ex == n - 1) {
      xx = 0;
    } else if (ey == 0) {
      xy = n - 1;
    } else if (ey == n - 1) {
      xy = 0;
    }
  }
  level.entranceX = ex;
  level.entranceY = ey;
  level.exitX = xx;
  level.exitY = xy;
  OpenCell(parts, ex, ey);
  if (!level.IsBonusLevel()) {
    OpenCell(parts, xx, xy);
    Cell(parts, xx, xy) = CellCode::ExitDoor;
  }
}

// Seeds on the ring just inside the border, away from its corners and from both doors.
void SeedBorderWalls(const MazeParts& parts) {
  const LevelState& level = parts.level;
  const int n = parts.level.mazeSize;
  for (int i = 0; i < n - 2; ++i) {
    int a, b;
    if (parts.random.Next() % 2 == 1) {
      a = Random(parts.random, 2) * (n - 3) + 1;
      b = Random(parts.random, n - 4) + 2;
    } else {
      a = Random(parts.random, n - 4) + 2;
      b = Random(parts.random, 2) * (n - 3) + 1;
    }
    if (parts.wallBlocks.Grows(CellKeyOf(a, b)) && Chebyshev(a, b, level.entranceX, level.entranceY) > 1 &&
        Chebyshev(a, b, level.exitX, level.exitY) > 1) {
      GrowSeed(parts, CellKeyOf(a, b));
    }
  }
}

// Free-standing seeds; the passages around them form loops.
void SeedIslandWalls(const MazeParts& parts) {
  const int n = parts.level.mazeSize;
  for (int i = 0; i < n / 30 + 1; ++i) {
    const int a = Random(parts.random, n - 6) + 3;
    const int b = Random(parts.random, n - 6) + 3;
    bool clear = true;
    for (int x = a - 1; x <= a + 1; ++x) {
      for (int y = b - 1; y <= b + 1; ++y) {
        if (parts.wallBlocks.IsWall(CellKeyOf(x, y))) clear = false;
      }
    }
    if (clear) GrowSeed(parts, CellKeyOf(a, b));
  }
}

void PlacePlayerOnEntrance(const MazeParts& parts) {
  const LevelState& level = parts.level;
  const int n = parts.level.mazeSize;
  Walker& p = parts.player;
  p.x = Pixels(level.entranceX);
  p.y = Pixels(level.entranceY);
  if (level.entranceX == 0) {
    p.direction = PlusX;
  } else if (level.entranceX == n - 1) {
    p.direction = MinusX;
  } else if (level.entranceY == 0) {
    p.direction = PlusY;
  } else if (level.entranceY == n - 1) {
    p.direction = MinusY;
  }
}

void GrowMaze(const MazeParts& parts) {
  Frontier& frontier = parts.frontier;
  while (!frontier.Empty()) {
    const int i = Random(parts.random, frontier.Size());
    const int key = frontier.At(i);
    frontier.RemoveFirstOf(i);  // grown or not, the cell leaves the list
    if (parts.wallBlocks.Grows(key)) RaiseWall(parts, key);
  }
}

// The minimap: every wall a white 2 x 2 block on black, 2N x 2N 16-bit pixels kept by the game.
constexpr uint32_t kTwoWhitePixels = 0xFFFFFFFF;

void PaintMinimapWall(Uint16* pixels, int side, int x, int y) {
  Uint16* const top = pixels + static_cast<size_t>(2 * y) * side + 2 * x;
  std::memcpy(top, &kTwoWhitePixels, sizeof kTwoWhitePixels);
  std::memcpy(top + side, &kTwoWhitePixels, sizeof kTwoWhitePixels);
}

// Growth is over: every grown wall goes where the game reads it, in one pass over the maze: the
// grid, the draw list and the minimap's pixels. The list holds walls and the door as if inserted
// row by row, cell by cell: that is sorted by depth (the diagonal x + y) and, within a diagonal,
// by row, so it is built diagonal by diagonal.
void WriteGrownWalls(const MazeParts& parts) {
  const LevelState& level = parts.level;
  const int n = level.mazeSize;
  WallBlocks& blocks = parts.wallBlocks;
  // The closed door counts as wall for the wall pictures.
  if (!level.IsBonusLevel()) blocks.AddWall(CellKeyOf(level.exitX, level.exitY));
  DrawList& list = parts.drawList;
  list.clear();
  const int side = 2 * n;
  std::vector<Uint16>& minimap = parts.minimapPixels;
  minimap.resize(static_cast<size_t>(side) * side);
  // Row by row, for the reason WallBlocks::Reset clears column by column.
  for (int row = 0; row < side; ++row) {
    std::memset(&minimap[static_cast<size_t>(row) * side], 0, side * sizeof minimap[0]);
  }
  for (int d = 0; d <= 2 * (n - 1); ++d) {
    const int yEnd = std::min(d, n - 1);
    for (int y = std::max(0, d - (n - 1)); y <= yEnd; ++y) {
      const int x = d - y;
      const int key = CellKeyOf(x, y);
      if (!blocks.IsWall(key)) continue;
      CellCode& code = Cell(parts, x, y);
      if (code == CellCode::ExitDoor) {
        list.push_back(ObjectAt(x, y, code, 0));
        continue;
      }
      code = CellCode::Wall;
      list.push_back(ObjectAt(x, y, code, blocks.Mask(key)));
      PaintMinimapWall(minimap.data(), side, x, y);
    }
  }
}

void PlaceItems(const MazeParts& parts, const ScoreRecord& record) {
  LevelState& level = parts.level;
  int x, y;
  if (!level.IsBonusLevel()) {
    PlaceItem(parts, CellCode::Key, 0, x, y);
    level.keyX = Pixels(x);
    level.keyY = Pixels(y);
  }
  PlaceItem(parts, CellCode::Map, 0, x, y);
  level.mapX = Pixels(x);
  level.mapY = Pixels(y);
  if (Random(parts.random, 100) <= kTreasureChancePercent) {
    const int t = PickUnownedTreasure(record, parts.random);
    if (t > 0) {
      PlaceItem(parts, CellCode::Treasure, t - 1, x, y);
      level.treasureX = Pixels(x);
      level.treasureY = Pixels(y);
      level.treasureState = 0;
    }
  }
  if (level.IsBonusLevel()) {
    for (int k = 0; k < kSmallDiamonds; ++k) {
      PlaceItem(parts, CellCode::Diamond, 0, x, y);
      level.diamondX[k] = Pixels(x);
      level.diamondY[k] = Pixels(y);
    }
  }
}

void PlaceMinotaur(const MazeParts& parts) {
  const LevelState& level = parts.level;
  Walker& m = parts.minotaur;
  if (level.IsBonusLevel()) {
    m.x = kOffMazePixels;
    m.y = kOffMazePixels;
    return;
  }
  int x, y;
  do {
    RandomInnerCell(parts, x, y);
  } while (!(std::abs(x - level.entranceX) > kMinotaurMinDistance &&
             std::abs(y - level.entranceY) > kMinotaurMinDistance && Cell(parts, x, y) == CellCode::Open));
  m.x = Pixels(x);
  m.y = Pixels(y);
}

}  // namespace

bool CanGrowWall(const MazeParts& parts, int x, int y) { return kBlockTables.grows[BlockCodeFromGrid(parts, x, y)]; }

void GrowWall(const MazeParts& parts, int x, int y) { GrowWallFromGrid(parts, x, y); }

int WallMask(const MazeParts& parts, int x, int y) {
  const int n = parts.level.mazeSize;
  int mask = 0;
  if (x > 0 && IsWallLike(Cell(parts, x - 1, y))) mask += 8;
  if (x < n - 1 && IsWallLike(Cell(parts, x + 1, y))) mask += 2;
  if (y > 0 && IsWallLike(Cell(parts, x, y - 1))) mask += 1;
  if (y < n - 1 && IsWallLike(Cell(parts, x, y + 1))) mask += 4;
  return mask;
}

void InsertDrawObject(DrawList& list, const DrawObject& object) {
  const auto before = std::upper_bound(list.begin(), list.end(), object.depth,
                                       [](int32_t depth, const DrawObject& o) { return depth < o.depth; });
  list.insert(before, object);
}

int PickUnownedTreasure(const ScoreRecord& record, platform::RandomSource& random) {
  bool owned[kRecordTreasures + 1] = {};
  for (int32_t id : record.treasures) {
    if (id >= 1 && id <= kRecordTreasures) owned[id] = true;
  }
  int unowned[kRecordTreasures];
  int count = 0;
  for (int id = 1; id <= kRecordTreasures; ++id) {
    if (!owned[id]) unowned[count++] = id;
  }
  if (count == 0) return 0;
  return unowned[Random(random, count)];
}

void GrowLevel(const MazeParts& parts, const ScoreRecord& record, int forcedMazeSize) {
  for (int x = 0; x < kGridSide; ++x) {
    std::memset(parts.maze.cell[x], 0, sizeof parts.maze.cell[x]);
    std::memset(parts.trail.mark[x], 0, sizeof parts.trail.mark[x]);
  }
  parts.frontier.Clear();

  ResetLevelVariables(parts);
  ChooseMazeSize(parts, forcedMazeSize);
  parts.wallBlocks.Reset(parts.level.mazeSize);
  ResetWalkers(parts);
  parts.level.chaseMode = static_cast<ChaseMode>(Random(parts.random, 2));
  BuildBorder(parts);
  PlaceEntranceAndExit(parts);
  SeedBorderWalls(parts);
  SeedIslandWalls(parts);
  PlacePlayerOnEntrance(parts);
  GrowMaze(parts);
  WriteGrownWalls(parts);
  PlaceItems(parts, record);
  PlaceMinotaur(parts);
}

void PlaceBigDiamond(const MazeParts& parts) {
  int x, y;
  PlaceItem(parts, CellCode::BigDiamond, 0, x, y);
  parts.level.diamondX[kSmallDiamonds] = Pixels(x);
  parts.level.diamondY[kSmallDiamonds] = Pixels(y);
}

}  // namespace quarn
