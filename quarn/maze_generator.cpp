// The maze generator. Every rand() call happens in the order of the level's recipe, so one seed
// always gives the same sequence of levels.
#include "quarn/maze_generator.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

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

// The growing rule looks at a cell's 3 x 3 block. Its walls are held as a 9-bit code: bit
// (dx + 1) * 3 + (dy + 1) stands for the cell (x + dx, y + dy).
constexpr int Bit(int dx, int dy) { return 1 << ((dx + 1) * 3 + (dy + 1)); }
constexpr int kBlockCodes = 512;

// The rule of CanGrowWall on one block: an open centre with exactly one orthogonal wall, and no
// wall in the block once the row or column on that wall's side is dropped.
constexpr bool GrowsOnBlock(int code) {
  if (code & Bit(0, 0)) return false;
  const bool left = code & Bit(-1, 0);
  const bool right = code & Bit(1, 0);
  const bool up = code & Bit(0, -1);
  const bool down = code & Bit(0, 1);
  if (left + right + up + down != 1) return false;
  const int x0 = left ? 0 : -1, x1 = right ? 0 : 1;
  const int y0 = up ? 0 : -1, y1 = down ? 0 : 1;
  for (int dx = x0; dx <= x1; ++dx) {
    for (int dy = y0; dy <= y1; ++dy) {
      if (code & Bit(dx, dy)) return false;
    }
  }
  return true;
}

struct GrowTable {
  bool grows[kBlockCodes] = {};
  constexpr GrowTable() {
    for (int code = 0; code < kBlockCodes; ++code) grows[code] = GrowsOnBlock(code);
  }
};
constexpr GrowTable kGrowTable;

int BlockCodeFromGrid(QuarnGame& game, int x, int y) {
  int code = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (IsWall(game, x + dx, y + dy)) code |= Bit(dx, dy);
    }
  }
  return code;
}

// While a level grows, every cell's block code (game.blockCodes) is kept up to date as walls
// appear, so the rule costs one table lookup instead of nine grid reads (indexes are shifted by
// one: -1 is valid).

// Column by column: small clears stay cheap where one large clear would not.
void ClearBlockCodes(QuarnGame& game) {
  for (auto& column : game.blockCodes.code) std::memset(column, 0, sizeof column);
}

// Every cell of the 3 x 3 block around (x, y) sees (x, y) from its own side.
void SetBlockBits(QuarnGame& game, int x, int y) {
  uint16_t* const plusX = game.blockCodes.code[x];       // the column left of (x, y): it sees it at dx = +1
  uint16_t* const same = game.blockCodes.code[x + 1];
  uint16_t* const minusX = game.blockCodes.code[x + 2];
  plusX[y] |= Bit(1, 1);
  plusX[y + 1] |= Bit(1, 0);
  plusX[y + 2] |= Bit(1, -1);
  same[y] |= Bit(0, 1);
  same[y + 1] |= Bit(0, 0);
  same[y + 2] |= Bit(0, -1);
  minusX[y] |= Bit(-1, 1);
  minusX[y + 1] |= Bit(-1, 0);
  minusX[y + 2] |= Bit(-1, -1);
}

void ClearBlockBits(QuarnGame& game, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) game.blockCodes.code[x - dx + 1][y - dy + 1] &= ~Bit(dx, dy);
  }
}

bool Grows(QuarnGame& game, int x, int y) { return kGrowTable.grows[game.blockCodes.code[x + 1][y + 1]]; }

void MakeWall(QuarnGame& game, int x, int y) {
  game.maze.cell[x][y] = CellCode::Wall;
  SetBlockBits(game, x, y);
}

// GrowWall with the rule taken from the block codes (fast) or from the grid itself.
template <bool kFromCodes>
void GrowWallWith(QuarnGame& game, int x, int y, int hint) {
  MakeWall(game, x, y);
  game.frontier.RemoveFirst(x, y, hint);
  const int n = game.level.mazeSize;
  const int nx[4] = {x - 1, x + 1, x, x};
  const int ny[4] = {y, y, y - 1, y + 1};
  for (int i = 0; i < 4; ++i) {
    if (nx[i] < 0 || ny[i] < 0 || nx[i] >= n || ny[i] >= n) continue;
    const bool grows = kFromCodes ? Grows(game, nx[i], ny[i]) : CanGrowWall(game, nx[i], ny[i]);
    if (grows) game.frontier.Append(nx[i], ny[i]);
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
  ClearBlockBits(game, x, y);
  game.frontier.RemoveFirst(x, y);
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
    MakeWall(game, i, 0);
    MakeWall(game, i, n - 1);
    MakeWall(game, 0, i);
    MakeWall(game, n - 1, i);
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
    if (Grows(game, a, b) && Chebyshev(a, b, level.entranceX, level.entranceY) > 1 &&
        Chebyshev(a, b, level.exitX, level.exitY) > 1) {
      GrowWallWith<true>(game, a, b, -1);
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
        if (Cell(game, x, y) != CellCode::Open) clear = false;
      }
    }
    if (clear) GrowWallWith<true>(game, a, b, -1);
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
    const Frontier::Cell c = frontier.At(i);
    if (Grows(game, c.x, c.y)) {
      GrowWallWith<true>(game, c.x, c.y, i);
    } else {
      frontier.RemoveFirst(c.x, c.y, i);
    }
  }
}

// WallMask from the block codes, once the exit door has its bit too (it is wall-like here).
int WallMaskFromCodes(QuarnGame& game, int x, int y) {
  const int code = game.blockCodes.code[x + 1][y + 1];
  return ((code & Bit(-1, 0)) ? 8 : 0) + ((code & Bit(1, 0)) ? 2 : 0) + ((code & Bit(0, -1)) ? 1 : 0) +
         ((code & Bit(0, 1)) ? 4 : 0);
}

// Walls and the door as if inserted row by row, cell by cell: that is sorted by depth (the
// diagonal x + y) and, within a diagonal, by row, so the list is built diagonal by diagonal.
void RebuildDrawList(QuarnGame& game) {
  const LevelState& level = game.level;
  const int n = level.mazeSize;
  if (!level.IsBonusLevel()) SetBlockBits(game, level.exitX, level.exitY);  // growth is over
  DrawList& list = game.drawList;
  list.clear();
  for (int d = 0; d <= 2 * (n - 1); ++d) {
    for (int y = std::max(0, d - (n - 1)); y <= std::min(d, n - 1); ++y) {
      const int x = d - y;
      const CellCode code = Cell(game, x, y);
      if (code == CellCode::Open) continue;
      const int variant = code == CellCode::Wall ? WallMaskFromCodes(game, x, y) : 0;
      list.push_back(ObjectAt(x, y, code, variant));
    }
  }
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

bool CanGrowWall(QuarnGame& game, int x, int y) { return kGrowTable.grows[BlockCodeFromGrid(game, x, y)]; }

void GrowWall(QuarnGame& game, int x, int y) { GrowWallWith<false>(game, x, y, -1); }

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
  ClearBlockCodes(game);

  ResetLevelVariables(game);
  ChooseMazeSize(game);
  ResetFadesAndWalkers(game);
  game.level.chaseMode = static_cast<ChaseMode>(Random(2));
  BuildBorder(game);
  PlaceEntranceAndExit(game);
  SeedBorderWalls(game);
  SeedIslandWalls(game);
  PlacePlayerOnEntrance(game);
  GrowMaze(game);
  RebuildDrawList(game);
  PlaceItems(game);
  PlaceMinotaur(game);
  BuildMinimap(game);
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

void BuildMinimap(QuarnGame& game) {
  SDL_Surface*& minimap = game.pictures.minimap;
  if (minimap) SDL_FreeSurface(minimap);
  const int n = game.level.mazeSize;
  minimap = SDL_CreateRGBSurface(SDL_SRCCOLORKEY, 2 * n, 2 * n, kScreenBpp, 0, 0, 0, 0);
  if (!minimap) return;
  if (SDL_LockSurface(minimap) != 0) return;
  // The surface is 16 bits deep: write the mapped white directly instead of pixel by pixel.
  const Uint16 white = static_cast<Uint16>(SDL_MapRGB(minimap->format, 255, 255, 255));
  auto* pixels = static_cast<Uint8*>(minimap->pixels);
  for (int y = 0; y < n; ++y) {
    Uint16* row0 = reinterpret_cast<Uint16*>(pixels + (2 * y) * minimap->pitch);
    Uint16* row1 = reinterpret_cast<Uint16*>(pixels + (2 * y + 1) * minimap->pitch);
    for (int x = 0; x < n; ++x) {
      if (Cell(game, x, y) != CellCode::Wall) continue;
      row0[2 * x] = row0[2 * x + 1] = white;
      row1[2 * x] = row1[2 * x + 1] = white;
    }
  }
  SDL_UnlockSurface(minimap);
}

}  // namespace quarn
