// The maze generator. Every rand() call happens in the order of the level's recipe, so one seed
// always gives the same sequence of levels.
#include "quarn/maze_generator.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "quarn/quarn_game.h"
#include "quarn/scene.h"

namespace quarn {

namespace {

constexpr int kTreasureChancePercent = 29;  // rand() % 100 <= 29: 30 %
constexpr int kParticleChancePercent = 4;   // rand() % 100 <= 4: 5 %
constexpr int kMinotaurMinDistance = 5;     // cells from the entrance, on both axes

CellCode& Cell(QuarnGame& game, int x, int y) { return game.maze.cell[x][y]; }

// Cells outside the grid are not walls; only code 1 counts.
bool IsWall(QuarnGame& game, int x, int y) {
  if (static_cast<unsigned>(x) >= static_cast<unsigned>(kGridSide)) return false;
  if (static_cast<unsigned>(y) >= static_cast<unsigned>(kGridSide)) return false;
  return game.maze.cell[x][y] == CellCode::Wall;
}

int Random(int n) { return std::rand() % n; }

int BlockCodeFromGrid(QuarnGame& game, int x, int y) {
  int code = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (IsWall(game, x + dx, y + dy)) code |= BlockBit(dx, dy);
    }
  }
  return code;
}

// While a level grows its walls live in game.wallBlocks alone; the grid gets them when the draw
// list is built (WriteGrownWalls), which visits every cell anyway.

// Makes the cell a wall and queues its neighbours that may grow (-x, +x, -y, +y: the recipe's
// order), the rule taken from the wall blocks: a neighbour off the maze is on their closed ring.
// The caller has taken the cell off the frontier. Inlined into the growing loop, which runs it
// thousands of times a level: the call itself cost a twentieth of the generator.
[[gnu::always_inline]] inline void RaiseWall(QuarnGame& game, int key) {
  WallBlocks& blocks = game.wallBlocks;
  Frontier& frontier = game.frontier;
  blocks.AddWall(key);
  for (const int neighbour : {key - kKeyStride, key + kKeyStride, key - 1, key + 1}) {
    if (blocks.Grows(neighbour)) frontier.Append(neighbour);
  }
}

// A seed grows where it stands, listed or not.
void GrowSeed(QuarnGame& game, int key) {
  game.frontier.RemoveFirst(key);
  RaiseWall(game, key);
}

// The same from the grid, which it also writes: the rule as the recipe states it.
void GrowWallFromGrid(QuarnGame& game, int x, int y) {
  game.maze.cell[x][y] = CellCode::Wall;
  game.wallBlocks.AddWall(CellKeyOf(x, y));
  game.frontier.RemoveFirst(CellKeyOf(x, y));
  const int n = game.level.mazeSize;
  const int nx[4] = {x - 1, x + 1, x, x};
  const int ny[4] = {y, y, y - 1, y + 1};
  for (int i = 0; i < 4; ++i) {
    if (nx[i] < 0 || ny[i] < 0 || nx[i] >= n || ny[i] >= n) continue;
    if (CanGrowWall(game, nx[i], ny[i])) game.frontier.Append(CellKeyOf(nx[i], ny[i]));
  }
}

// A random cell off the border: x drawn first, then y.
void RandomInnerCell(const QuarnGame& game, int& x, int& y) {
  const int n = game.level.mazeSize;
  x = Random(n - 2) + 1;
  y = Random(n - 2) + 1;
}

// A random cell off the border; repeated until it is open.
void RandomOpenCell(QuarnGame& game, int& x, int& y) {
  do {
    RandomInnerCell(game, x, y);
  } while (Cell(game, x, y) != CellCode::Open);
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
void PlaceItem(QuarnGame& game, CellCode type, int variant, int& x, int& y) {
  RandomOpenCell(game, x, y);
  Cell(game, x, y) = type;
  InsertDrawObject(game, ObjectAt(x, y, type, variant));
}

// A border cell: a random place on one of the four sides.
void DrawBorderCell(QuarnGame& game, int& x, int& y) {
  const int n = game.level.mazeSize;
  RandomInnerCell(game, x, y);
  if (Random(10) > 4) {
    x = Random(10) > 4 ? 0 : n - 1;
  } else {
    y = Random(10) > 4 ? 0 : n - 1;
  }
}

bool Neighbours(int ax, int ay, int bx, int by) {
  return (ax == bx && std::abs(ay - by) <= 1) || (ay == by && std::abs(ax - bx) == 1);
}

void OpenCell(QuarnGame& game, int x, int y) {
  Cell(game, x, y) = CellCode::Open;
  game.wallBlocks.RemoveWall(CellKeyOf(x, y));
  game.frontier.RemoveFirst(CellKeyOf(x, y));
}

void ResetLevelVariables(QuarnGame& game) {
  LevelState& level = game.level;
  level.keyState = level.IsBonusLevel() ? -1 : 0;
  level.mapCarried = 0;
  level.treasureState = -1;
  level.particlesOn = Random(100) <= kParticleChancePercent ? 1 : 0;
  level.diamondsTaken = 0;
  level.doorFade = -1;
}

void ChooseMazeSize(QuarnGame& game) {
  LevelState& level = game.level;
  level.mazeSize = Random(level.sizeSpread) + kMinMazeSize;
  if (game.forcedMazeSize > 0) level.mazeSize = std::clamp(game.forcedMazeSize, kMinMazeSize, kGridSide - 1);
  level.sizeSpread = std::min(level.sizeSpread + 3, kMaxSizeSpread);
  level.bonusTimeLimit = static_cast<int32_t>(level.mazeSize * 1.5);
}

// Pictures may have been faded by the door or the catch.
void ResetFadesAndWalkers(QuarnGame& game) {
  game.level.minimapShown = 0;
  game.level.caughtFade = 255;
  if (SDL_Surface* door = game.walls.piece[kExitDoorPiece]) SDL_SetAlpha(door, 0, 255);
  if (SDL_Surface* picture = WalkerPicture(game.pictures.player, game.player)) SDL_SetAlpha(picture, 0, 255);
  for (Walker* w : {&game.player, &game.minotaur}) {
    w->moving = 0;
    w->frame = 0.0f;
  }
}

void BuildBorder(QuarnGame& game) {
  const int n = game.level.mazeSize;
  for (int i = 0; i < n; ++i) {
    game.wallBlocks.AddWall(CellKeyOf(i, 0));
    game.wallBlocks.AddWall(CellKeyOf(i, n - 1));
    game.wallBlocks.AddWall(CellKeyOf(0, i));
    game.wallBlocks.AddWall(CellKeyOf(n - 1, i));
  }
}

void PlaceEntranceAndExit(QuarnGame& game) {
  LevelState& level = game.level;
  const int n = game.level.mazeSize;
  int ex, ey, xx, xy;
  DrawBorderCell(game, ex, ey);
  DrawBorderCell(game, xx, xy);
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
  OpenCell(game, ex, ey);
  if (!level.IsBonusLevel()) {
    OpenCell(game, xx, xy);
    Cell(game, xx, xy) = CellCode::ExitDoor;
  }
}

// Seeds on the ring just inside the border, away from its corners and from both doors.
void SeedBorderWalls(QuarnGame& game) {
  const LevelState& level = game.level;
  const int n = game.level.mazeSize;
  for (int i = 0; i < n - 2; ++i) {
    int a, b;
    if (std::rand() % 2 == 1) {
      a = Random(2) * (n - 3) + 1;
      b = Random(n - 4) + 2;
    } else {
      a = Random(n - 4) + 2;
      b = Random(2) * (n - 3) + 1;
    }
    if (game.wallBlocks.Grows(CellKeyOf(a, b)) && Chebyshev(a, b, level.entranceX, level.entranceY) > 1 &&
        Chebyshev(a, b, level.exitX, level.exitY) > 1) {
      GrowSeed(game, CellKeyOf(a, b));
    }
  }
}

// Free-standing seeds; the passages around them form loops.
void SeedIslandWalls(QuarnGame& game) {
  const int n = game.level.mazeSize;
  for (int i = 0; i < n / 30 + 1; ++i) {
    const int a = Random(n - 6) + 3;
    const int b = Random(n - 6) + 3;
    bool clear = true;
    for (int x = a - 1; x <= a + 1; ++x) {
      for (int y = b - 1; y <= b + 1; ++y) {
        if (game.wallBlocks.IsWall(CellKeyOf(x, y))) clear = false;
      }
    }
    if (clear) GrowSeed(game, CellKeyOf(a, b));
  }
}

void PlacePlayerOnEntrance(QuarnGame& game) {
  const LevelState& level = game.level;
  const int n = game.level.mazeSize;
  Walker& p = game.player;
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

void GrowMaze(QuarnGame& game) {
  Frontier& frontier = game.frontier;
  while (!frontier.Empty()) {
    const int i = Random(frontier.Size());
    const int key = frontier.At(i);
    frontier.RemoveFirstOf(i);  // grown or not, the cell leaves the list
    if (game.wallBlocks.Grows(key)) RaiseWall(game, key);
  }
}

// The minimap: every wall a white 2 x 2 block on black, 2N x 2N 16-bit pixels kept by the game.
static_assert(kScreenBpp == 16, "the minimap is written as 16-bit pixels");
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
void WriteGrownWalls(QuarnGame& game) {
  const LevelState& level = game.level;
  const int n = level.mazeSize;
  WallBlocks& blocks = game.wallBlocks;
  // The closed door counts as wall for the wall pictures.
  if (!level.IsBonusLevel()) blocks.AddWall(CellKeyOf(level.exitX, level.exitY));
  DrawList& list = game.drawList;
  list.clear();
  const int side = 2 * n;
  std::vector<Uint16>& minimap = game.pictures.minimapPixels;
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
      CellCode& code = Cell(game, x, y);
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

// The minimap surface over the pixels WriteGrownWalls painted.
void WrapMinimap(QuarnGame& game) {
  Pictures& pictures = game.pictures;
  if (pictures.minimap) SDL_FreeSurface(pictures.minimap);
  const int side = 2 * game.level.mazeSize;
  pictures.minimap = SDL_CreateRGBSurfaceFrom(pictures.minimapPixels.data(), side, side, kScreenBpp,
                                              side * static_cast<int>(sizeof(Uint16)), 0, 0, 0, 0);
}

void PlaceItems(QuarnGame& game) {
  LevelState& level = game.level;
  int x, y;
  if (!level.IsBonusLevel()) {
    PlaceItem(game, CellCode::Key, 0, x, y);
    level.keyX = Pixels(x);
    level.keyY = Pixels(y);
  }
  PlaceItem(game, CellCode::Map, 0, x, y);
  level.mapX = Pixels(x);
  level.mapY = Pixels(y);
  if (Random(100) <= kTreasureChancePercent) {
    const int t = PickUnownedTreasure(game.currentRecord);
    if (t > 0) {
      PlaceItem(game, CellCode::Treasure, t - 1, x, y);
      level.treasureX = Pixels(x);
      level.treasureY = Pixels(y);
      level.treasureState = 0;
    }
  }
  if (level.IsBonusLevel()) {
    for (int k = 0; k < kSmallDiamonds; ++k) {
      PlaceItem(game, CellCode::Diamond, 0, x, y);
      level.diamondX[k] = Pixels(x);
      level.diamondY[k] = Pixels(y);
    }
  }
}

void PlaceMinotaur(QuarnGame& game) {
  const LevelState& level = game.level;
  Walker& m = game.minotaur;
  if (level.IsBonusLevel()) {
    m.x = kOffMazePixels;
    m.y = kOffMazePixels;
    return;
  }
  int x, y;
  do {
    RandomInnerCell(game, x, y);
  } while (!(std::abs(x - level.entranceX) > kMinotaurMinDistance &&
             std::abs(y - level.entranceY) > kMinotaurMinDistance && Cell(game, x, y) == CellCode::Open));
  m.x = Pixels(x);
  m.y = Pixels(y);
}

}  // namespace

bool CanGrowWall(QuarnGame& game, int x, int y) { return kBlockTables.grows[BlockCodeFromGrid(game, x, y)]; }

void GrowWall(QuarnGame& game, int x, int y) { GrowWallFromGrid(game, x, y); }

int WallMask(QuarnGame& game, int x, int y) {
  const int n = game.level.mazeSize;
  int mask = 0;
  if (x > 0 && IsWallLike(Cell(game, x - 1, y))) mask += 8;
  if (x < n - 1 && IsWallLike(Cell(game, x + 1, y))) mask += 2;
  if (y > 0 && IsWallLike(Cell(game, x, y - 1))) mask += 1;
  if (y < n - 1 && IsWallLike(Cell(game, x, y + 1))) mask += 4;
  return mask;
}

void InsertDrawObject(QuarnGame& game, const DrawObject& object) {
  DrawList& list = game.drawList;
  const auto before = std::upper_bound(list.begin(), list.end(), object.depth,
                                       [](int32_t depth, const DrawObject& o) { return depth < o.depth; });
  list.insert(before, object);
}

int PickUnownedTreasure(const ScoreRecord& record) {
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
  return unowned[Random(count)];
}

void GenerateLevel(QuarnGame& game) {
  for (int x = 0; x < kGridSide; ++x) {
    std::memset(game.maze.cell[x], 0, sizeof game.maze.cell[x]);
    std::memset(game.trail.mark[x], 0, sizeof game.trail.mark[x]);
  }
  game.frontier.Clear();

  ResetLevelVariables(game);
  ChooseMazeSize(game);
  game.wallBlocks.Reset(game.level.mazeSize);
  ResetFadesAndWalkers(game);
  game.level.chaseMode = static_cast<ChaseMode>(Random(2));
  BuildBorder(game);
  PlaceEntranceAndExit(game);
  SeedBorderWalls(game);
  SeedIslandWalls(game);
  PlacePlayerOnEntrance(game);
  GrowMaze(game);
  WriteGrownWalls(game);
  PlaceItems(game);
  PlaceMinotaur(game);
  WrapMinimap(game);
  if (game.level.IsBonusLevel()) {
    game.bonusStartStamp = platform::Ticks();
    game.bonusCurrentStamp = game.bonusStartStamp;
  }
}

void PlaceBigDiamond(QuarnGame& game) {
  int x, y;
  PlaceItem(game, CellCode::BigDiamond, 0, x, y);
  game.level.diamondX[kSmallDiamonds] = Pixels(x);
  game.level.diamondY[kSmallDiamonds] = Pixels(y);
}

}  // namespace quarn
