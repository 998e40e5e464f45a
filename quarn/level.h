// The maze's data model: grid cells, trail marks, draw objects, walkers and per-level state.
#pragma once

#include <cstdint>
#include <vector>

namespace quarn {

constexpr int kGridSide = 100;      // the grid is allocated at full size; a level uses N x N of it
constexpr int kCellPixels = 16;     // world pixels per cell
constexpr int kMinMazeSize = 20;
constexpr int kMaxSizeSpread = 80;  // so N never exceeds 20 + 79 = 99
constexpr int kBonusLevel = 5;      // levelInCycle of the bonus level
constexpr int kDiamondSlots = 6;    // five small diamonds, then the big one
constexpr int kSmallDiamonds = 5;

enum class CellCode : int32_t {
  Open = 0,
  Wall = 1,
  Treasure = 2,
  ExitDoor = 3,
  Key = 5,
  Map = 6,
  Diamond = 7,
  BigDiamond = 8,
};

// Cells indexed [x][y].
struct MazeGrid {
  CellCode cell[kGridSide][kGridSide];
};

// The Minotaur's footprints, indexed like MazeGrid.
struct TrailMarks {
  int32_t mark[kGridSide][kGridSide];
};

// One number per cell: its place, column by column, in the grid with a ring of cells around it
// (x and y from -1 to kGridSide). The neighbours of key k are k -+ kKeyStride (x) and k -+ 1 (y).
constexpr int kKeyStride = kGridSide + 2;
constexpr int kCellKeys = kKeyStride * kKeyStride;
constexpr int CellKeyOf(int x, int y) { return (x + 1) * kKeyStride + (y + 1); }

// Walls and the closed exit door block walkers and count as wall for the wall pictures.
inline bool IsWallLike(CellCode code) { return code == CellCode::Wall || code == CellCode::ExitDoor; }

constexpr int kOffMazePixels = -100;  // where taken keys and the bonus level's Minotaur are put

// The larger of the two axis distances.
inline int Chebyshev(int ax, int ay, int bx, int by) {
  const int dx = ax > bx ? ax - bx : bx - ax;
  const int dy = ay > by ? ay - by : by - ay;
  return dx > dy ? dx : dy;
}

struct DrawObject {
  int32_t x = 0;        // world pixels of the cell's corner
  int32_t y = 0;
  int32_t depth = 0;    // x + y; the list is sorted by it
  int32_t type = 0;     // CellCode of the thing shown
  int32_t variant = 0;  // wall picture (WallMask) or treasure picture, else 0
};

// Sorted by depth ascending; equal depths keep their insertion order.
using DrawList = std::vector<DrawObject>;

enum Direction : int32_t { PlusY = 0, MinusX = 1, MinusY = 2, PlusX = 3 };
constexpr int kStepPixels = 2;

struct Walker {
  int32_t x = 0;  // world pixels; multiples of 16 while standing on a cell
  int32_t y = 0;
  int32_t moving = 0;
  Direction direction = PlusY;
  float frame = 0.0f;  // 0 standing, 1.0 up to below 5.0 while walking
};

enum ChaseMode : int32_t { Wander = 0, Trail = 1 };

struct LevelState {
  int32_t mazeSize = kMinMazeSize;  // N
  int32_t sizeSpread = 1;
  int32_t levelInCycle = 0;
  int32_t levelsPlayed = 0;
  int32_t entranceX = 0, entranceY = 0;  // cells
  int32_t exitX = 0, exitY = 0;          // cells
  int32_t keyState = 0;                  // 0 lying, 1 carried, -1 no key
  int32_t keyX = 0, keyY = 0;            // pixels; -100 once taken
  int32_t mapCarried = 0;
  int32_t mapX = 0, mapY = 0;            // pixels
  int32_t treasureState = -1;            // -1 none this level, 0 lying, 1 taken
  int32_t treasureX = 0, treasureY = 0;  // pixels
  int32_t diamondsTaken = 0;
  int32_t diamondX[kDiamondSlots] = {};  // pixels
  int32_t diamondY[kDiamondSlots] = {};
  int32_t bonusTimeLimit = 0;            // seconds
  ChaseMode chaseMode = Wander;
  int32_t particlesOn = 0;
  int32_t doorFade = -1;
  int32_t minimapShown = 0;
  int32_t caughtFade = 255;
  float heartPhase = 2.0f;
  float bobPhase = 0.0f;
  int32_t announcedTreasure = 0;
  uint32_t announcementTime = 0;
  int32_t bonusRemaining = 0;            // seconds

  bool IsBonusLevel() const { return levelInCycle == kBonusLevel; }
};

}  // namespace quarn
