// The world: installing a built-in map, the tile-type rule, drawing the isometric view,
// movement with portals, and the world map screen.
#include <cstdio>
#include <cstring>

#include "brenvik/game.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/map_data.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

constexpr int kG = -1;  // stands for the map's ground tile
constexpr int kTileW = 32, kTileH = 50, kTilesPerRow = 10;
constexpr int kPlayerTiles[4] = {30, 31, 32, 33};  // facing r, d, u, l
constexpr int kEditorCursorTile = 38;
constexpr int kPlaceNameX = 5, kPlaceNameY = 5;
constexpr int32_t kWorldMapPortal = 999;
constexpr int kObjectBorder = 1;
// The tile sheets by a map's sheet number.
constexpr Picture kTileSheets[3] = {Picture::TilesHome, Picture::TilesPark, Picture::TilesShop};

struct TileRule {
  int code;
  int layerCount;
  int layers[3];
  int playerLayer;
  int blocked;
};

// code, layer count, layers bottom first, player after layer, blocked
constexpr TileRule kTileRules[] = {
    { 0, 1, { 0,  0,  0}, 0, 1},
    { 1, 3, {kG, 18, 28}, 1, 0},
    { 2, 2, {kG, 18,  0}, 1, 0},
    { 3, 3, {kG, 18, 19}, 2, 0},
    { 4, 2, {kG, 19,  0}, 1, 0},
    { 5, 3, {kG, 19, 29}, 1, 0},
    { 6, 2, {kG, 29,  0}, 0, 0},
    { 7, 3, {kG, 28, 29}, 0, 0},
    { 8, 2, {kG, 28,  0}, 0, 0},
    { 9, 1, {kG,  0,  0}, 0, 0},
    {10, 2, {kG, 10,  0}, 0, 1},
    {11, 2, {kG, 11,  0}, 0, 1},
    {12, 2, {kG, 12,  0}, 1, 1},
    {13, 2, {kG, 13,  0}, 0, 1},
    {14, 2, {kG, 23,  0}, 0, 1},
    {15, 2, {kG, 15,  0}, 1, 0},
    {16, 2, {kG, 16,  0}, 1, 0},
    {17, 2, {kG, 25,  0}, 1, 0},
    {18, 2, {kG, 26,  0}, 1, 0},
    {19, 2, {kG, 20,  0}, 1, 1},
    {20, 1, { 1,  0,  0}, 0, 0},
    {21, 1, { 2,  0,  0}, 0, 0},
    {22, 1, { 3,  0,  0}, 0, 1},
    {23, 2, {kG,  4,  0}, 0, 1},
    {24, 2, {kG,  5,  0}, 0, 1},
    {25, 2, {kG,  6,  0}, 0, 1},
    {26, 2, {kG,  7,  0}, 0, 1},
    {30, 2, {kG, 34,  0}, 0, 1},
    {31, 2, {kG, 35,  0}, 0, 1},
    {32, 2, {kG, 36,  0}, 0, 1},
    {33, 2, {kG, 37,  0}, 0, 1},
    {40, 2, {kG,  8,  0}, 0, 0},
    {41, 2, {kG,  9,  0}, 0, 0},
    {42, 2, {kG, 21,  0}, 1, 0},
    {43, 2, {kG, 22,  0}, 1, 0},
    {44, 2, {kG, 24,  0}, 0, 1},
    {45, 2, {kG, 14,  0}, 0, 1},
    {46, 2, {kG, 17,  0}, 0, 1},
    {99, 2, { 2, 39,  0}, 1, 0},
};

const TileRule* FindRule(int code) {
  for (const TileRule& rule : kTileRules) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

struct WorldMapPoint {
  int mapNumber;
  int cursorX, cursorY;
};
// Home, Card Shop, Park: where each place is on the world map picture.
constexpr WorldMapPoint kWorldMapPoints[3] = {
    {104,  45,  46},
    {105, 167,  36},
    {102, 106, 135},
};

void BlitTile(SDL_Surface* sheet, int tile, SDL_Surface* screen, int x, int y) {
  BlitPart(sheet, kTileW * (tile % kTilesPerRow), kTileH * (tile / kTilesPerRow), kTileW, kTileH, screen, x, y);
}

char FacingLetter(Direction direction) {
  switch (direction) {
    case Direction::Left: return 'l';
    case Direction::Right: return 'r';
    case Direction::Up: return 'u';
    default: return 'd';
  }
}

int PlayerTile(char facing) {
  switch (facing) {
    case 'r': return kPlayerTiles[0];
    case 'd': return kPlayerTiles[1];
    case 'u': return kPlayerTiles[2];
    default: return kPlayerTiles[3];
  }
}
}  // namespace

void Game::ClearPortals() {
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      Cell& cell = cells[row][col];
      cell.portalMap = 0;
      cell.portalX = 0;
      cell.portalY = 0;
      cell.portalFacing = 0;
    }
  }
}

void Game::LoadMap(int32_t mapNumber) {
  ClearPortals();
  const MapData* map = FindMap(mapNumber);
  if (map == nullptr) return;
  std::snprintf(placeName, sizeof placeName, "%s", map->placeName);
  groundTile = map->groundTile;
  currentMap = map->number;
  save.mapNumber = map->number;
  tileSet = pictures[kTileSheets[map->sheet]];
  for (int i = 0; i < map->portalCount; ++i) {
    const Portal& p = map->portals[i];
    Cell& cell = cells[p.y][p.x];
    cell.portalMap = p.map;
    cell.portalX = p.arriveX;
    cell.portalY = p.arriveY;
    cell.portalFacing = p.arriveFacing;
  }
  std::memcpy(tileTypes, map->types, sizeof tileTypes);
  std::memset(objects, 0, sizeof objects);
  for (int i = 0; i < map->objectCount; ++i) {
    const ObjectPlacement& o = map->objects[i];
    objects[o.y + kObjectBorder][o.x + kObjectBorder] = o.code;
  }
}

void Game::InstallMap(int32_t mapNumber) {
  ClearPortals();
  LoadMap(mapNumber);
  BuildCells();
}

void Game::BuildCells() {
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const TileRule* rule = FindRule(tileTypes[row][col]);
      if (rule == nullptr) continue;  // unknown codes leave the cell as it was
      Cell& cell = cells[row][col];
      cell.layerCount = rule->layerCount;
      for (int k = 0; k < rule->layerCount; ++k) cell.layers[k] = rule->layers[k] == kG ? groundTile : rule->layers[k];
      cell.playerLayer = rule->playerLayer;
      cell.blocked = rule->blocked;
    }
  }
}

void Game::DrawWorld() {
  BlitAt(pictures[Picture::WorldBackground], screen, 0, 0);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const int x = originX + 16 * (col - row);
      const int y = (originY + 16 * (row + col)) / 2;
      const Cell& cell = cells[row][col];
      const int layerCount = cell.layerCount < 0 ? 0 : (cell.layerCount > kMostLayers ? kMostLayers : cell.layerCount);
      for (int k = 0; k < layerCount; ++k) {
        BlitTile(tileSet, cell.layers[k], screen, x, y);
        if (editorMode == 0 && k == cell.playerLayer && row == save.playerY && col == save.playerX) {
          BlitTile(tileSet, PlayerTile(save.facing), screen, x, y);
        }
      }
      if (editorMode == 1 && row == editorY && col == editorX) BlitTile(tileSet, kEditorCursorTile, screen, x, y);
    }
  }
  DrawText(kPlaceNameX, kPlaceNameY, placeName);
}

void Game::MovePlayer(Direction direction) {
  if (direction != Direction::None) {
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const bool backwards = direction == Direction::Left || direction == Direction::Up;
    int32_t& coord = horizontal ? save.playerX : save.playerY;
    const int limit = (horizontal ? cols : rows) - 1;
    coord += backwards ? -1 : 1;
    if (coord < 0) coord = 0;
    if (coord > limit) coord = limit;
    const int t = coord;
    // A position from save.dat may lie outside the grid; such a cell cannot block.
    const int row = horizontal ? save.playerY : t;
    const int col = horizontal ? t : save.playerX;
    const bool inside = row >= 0 && row < rows && col >= 0 && col < cols;
    if (inside && cells[row][col].blocked) coord = backwards ? t + 1 : t - 1;
    save.facing = FacingLetter(direction);
  }
  if (save.playerX < 0 || save.playerX >= cols || save.playerY < 0 || save.playerY >= rows) return;
  const Cell& here = cells[save.playerY][save.playerX];
  if (here.portalMap <= 0 || !portalsArmed) return;
  portalsArmed = false;
  save.playerX = here.portalX;
  save.playerY = here.portalY;
  save.facing = here.portalFacing;
  if (here.portalMap == kWorldMapPortal) {
    WorldMap();
    inputReset = 1;
    return;
  }
  currentMap = here.portalMap;
  InstallMap(currentMap);
}

bool Game::CanStand(int32_t mapNumber, int32_t x, int32_t y) {
  if (x < 0 || x >= kMapSide || y < 0 || y >= kMapSide) return false;
  const MapData* map = FindMap(mapNumber);
  if (map == nullptr) return false;
  const TileRule* rule = FindRule(map->types[y][x]);
  return rule != nullptr && rule->blocked == 0;
}

void Game::WorldMap() {
  ModalScreen map;
  map.screenshot = [this] { SaveScreenshot(); };
  map.input = [this](const SDL_Event& e) {
    if (IsButtonDown(e, platform::kRight) || IsKeyDown(e, SDLK_RIGHT)) worldMapChoice = worldMapChoice >= 3 ? 1 : worldMapChoice + 1;
    if (IsButtonDown(e, platform::kLeft) || IsKeyDown(e, SDLK_LEFT)) worldMapChoice = worldMapChoice <= 1 ? 3 : worldMapChoice - 1;
    if (IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE)) {
      InstallMap(kWorldMapPoints[worldMapChoice - 1].mapNumber);
      return Go::Leave;
    }
    return e.type == SDL_QUIT ? Go::Leave : Go::On;
  };
  map.frame = [this] {
    if (quitRequested) return Go::LeaveNow;
    BlitAt(pictures[Picture::WorldMap], screen, 0, 0);
    const WorldMapPoint& point = kWorldMapPoints[worldMapChoice - 1];
    DrawMenuCursor(point.cursorX, point.cursorY);
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, map);
}

void Game::PrintPosition() {
  std::printf("y:%d x:%d\n", save.playerY, save.playerX);
  std::fflush(stdout);
}

}  // namespace brenvik
