// morkvale's level map: ten rooms joined by walled corridors, with water, a garden and ruins.
#include <cstdio>
#include <queue>
#include <string>
#include <vector>

#include "assets/common/image.h"
#include "assets/morkvale/morkvale_assets.h"

namespace assets {
namespace morkvale {

namespace {

// Tile numbers of the game's tile table.
enum Tile : int { kRock = 0, kFloor = 1, kWall = 2, kDoor = 3, kShallow = 4, kGrass = 5,
                  kTree = 6, kRubble = 7, kDeep = 8, kPillar = 9 };
constexpr int kBlocksAbove = 4;
const int kTileBlock[10] = {9, 0, 9, 2, 3, 1, 6, 2, 5, 9};

constexpr int kWidth = 80;
constexpr int kHeight = 48;
constexpr int kPlayerX = 2, kPlayerY = 4;
constexpr int kMonsterX = 22, kMonsterY = 14;

// Rooms by their floor (inclusive); the walls stand one cell outside.
struct Room { int x0, y0, x1, y1; const char* name; };
const Room kRooms[] = {
    { 1,  1, 10,  8, "entry hall"},
    {16, 10, 30, 18, "great hall"},
    {36,  2, 52,  9, "flooded cellar"},
    {58,  3, 76, 16, "garden court"},
    { 4, 14, 11, 26, "crypt"},
    {36, 14, 50, 22, "archive"},
    {14, 26, 34, 38, "cave"},
    {40, 28, 56, 44, "south hall"},
    {62, 22, 76, 34, "vault"},
    { 4, 32, 10, 46, "tower"},
};

// Corridors as straight legs; where a leg crosses a room's wall a door is set.
struct Leg { int x0, y0, x1, y1; };
const Leg kLegs[] = {
    {11,  5, 13,  5}, {13,  5, 13, 14}, {13, 14, 15, 14},  // entry hall - great hall
    {24,  9, 24,  5}, {24,  5, 35,  5},                    // great hall - flooded cellar
    {53,  6, 57,  6},                                      // flooded cellar - garden court
    {31, 16, 35, 16},                                      // great hall - archive
    { 6,  9,  6, 13},                                      // entry hall - crypt
    {12, 22, 18, 22}, {18, 22, 18, 25},                    // crypt - cave
    {35, 32, 39, 32},                                      // cave - south hall
    {45, 23, 45, 27},                                      // archive - south hall
    {68, 17, 68, 21},                                      // garden court - vault
    {57, 30, 61, 30},                                      // south hall - vault
    {11, 36, 13, 36},                                      // cave - tower
    {44, 13, 44, 10},                                      // archive - flooded cellar
};

struct Patch { int x0, y0, x1, y1; int tile; };
const Patch kPatches[] = {
    {39,  3, 49,  8, kShallow},  // the cellar's flooded floor
    {42,  5, 46,  6, kDeep},     // and its deep middle
    {59,  4, 75, 15, kGrass},    // the garden
    {64,  8, 69, 11, kShallow},  // its pond
    {66,  9, 67, 10, kDeep},
    {20, 30, 24, 33, kShallow},  // a puddle in the cave
};

struct Spot { int x, y; int tile; };
const Spot kSpots[] = {
    {18, 12, kPillar}, {28, 12, kPillar}, {18, 16, kPillar}, {28, 16, kPillar},  // great hall
    {43, 31, kPillar}, {53, 31, kPillar}, {43, 41, kPillar}, {53, 41, kPillar},  // south hall
    {48, 36, kPillar},
    {66, 25, kPillar}, {72, 25, kPillar}, {66, 31, kPillar}, {72, 31, kPillar},  // vault
    {7, 38, kPillar},                                                            // tower
};

using Grid = std::vector<std::vector<int>>;  // [y][x]

bool OnRoomWall(const Room& r, int x, int y) {
  const bool inX = x >= r.x0 - 1 && x <= r.x1 + 1, inY = y >= r.y0 - 1 && y <= r.y1 + 1;
  return inX && inY && (x == r.x0 - 1 || x == r.x1 + 1 || y == r.y0 - 1 || y == r.y1 + 1);
}

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }

// Scatters a tile over open floor of a room, keeping the cells next to doors clear.
void Scatter(Grid& g, const Room& r, int tile, int count, Rng& rng) {
  for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
    const int x = rng.Range(r.x0, r.x1), y = rng.Range(r.y0, r.y1);
    bool nearDoor = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (g[y + dy][x + dx] == kDoor) nearDoor = true;
    if (nearDoor || (g[y][x] != kFloor && g[y][x] != kGrass)) continue;
    if ((x == kPlayerX && y == kPlayerY) || (x == kMonsterX && y == kMonsterY)) continue;
    g[y][x] = tile;
    ++placed;
  }
}

Grid Build() {
  Grid g(kHeight, std::vector<int>(kWidth, kRock));
  for (const Room& r : kRooms)
    for (int y = r.y0 - 1; y <= r.y1 + 1; ++y)
      for (int x = r.x0 - 1; x <= r.x1 + 1; ++x) g[y][x] = OnRoomWall(r, x, y) ? kWall : kFloor;
  for (const Leg& leg : kLegs) {
    const int dx = (leg.x1 > leg.x0) - (leg.x1 < leg.x0), dy = (leg.y1 > leg.y0) - (leg.y1 < leg.y0);
    for (int x = leg.x0, y = leg.y0;; x += dx, y += dy) {
      bool wall = false;
      for (const Room& r : kRooms) wall = wall || OnRoomWall(r, x, y);
      g[y][x] = wall ? kDoor : kFloor;
      if (x == leg.x1 && y == leg.y1) break;
    }
  }
  // Corridors are walled in wherever they pass through rock.
  Grid walled = g;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (g[y][x] != kRock) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (Inside(x + dx, y + dy) && (g[y + dy][x + dx] == kFloor || g[y + dy][x + dx] == kDoor))
            walled[y][x] = kWall;
    }
  g = walled;
  for (const Patch& p : kPatches)
    for (int y = p.y0; y <= p.y1; ++y)
      for (int x = p.x0; x <= p.x1; ++x) g[y][x] = p.tile;
  for (const Spot& s : kSpots) g[s.y][s.x] = s.tile;
  Rng rng(0x4D6F726B);
  Scatter(g, kRooms[3], kTree, 26, rng);    // garden court
  Scatter(g, kRooms[4], kRubble, 14, rng);  // crypt
  Scatter(g, kRooms[5], kRubble, 8, rng);   // archive
  Scatter(g, kRooms[6], kRubble, 22, rng);  // cave
  Scatter(g, kRooms[6], kPillar, 6, rng);   // the cave's rock columns
  Scatter(g, kRooms[8], kRubble, 6, rng);   // vault
  return g;
}

// Every open cell of the map must be reachable from the player's start.
bool AllReachable(const Grid& g) {
  std::vector<std::vector<bool>> seen(kHeight, std::vector<bool>(kWidth, false));
  std::queue<std::pair<int, int>> todo;
  todo.push({kPlayerX, kPlayerY});
  seen[kPlayerY][kPlayerX] = true;
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (!Inside(nx, ny) || seen[ny][nx] || kTileBlock[g[ny][nx]] > kBlocksAbove) continue;
        seen[ny][nx] = true;
        todo.push({nx, ny});
      }
  }
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (kTileBlock[g[y][x]] <= kBlocksAbove && !seen[y][x]) {
        std::fprintf(stderr, "assetgen: morkvale map cell %d,%d cannot be reached\n", x, y);
        return false;
      }
  return g[kPlayerY][kPlayerX] == kFloor && g[kMonsterY][kMonsterX] == kFloor;
}

}  // namespace

bool WriteDungeon(const std::string& path) {
  const Grid g = Build();
  if (!AllReachable(g)) return false;
  std::string text;
  for (const auto& row : g) {
    for (int tile : row) text += static_cast<char>('0' + tile);
    text += '\n';
  }
  return WriteText(path, text);
}

}  // namespace morkvale
}  // namespace assets
