// The world: installing a built-in map, drawing the isometric view, movement with portals, and
// the world map screen.
#include "brenvik/world.h"

#include <cstdio>
#include <cstring>

#include "brenvik/display.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/tile_rules.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

// Keeps one current map as a grid of cells, and draws it, walks on it and swaps it. Installing a
// map copies its built-in data into tile types, objects and portals, after which BuildCells
// expands the tile types into layer stacks. Draw and MovePlayer work from those cells, not from
// the tile types, so a changed type has no effect until BuildCells runs again. MovePlayer writes
// straight into the shared player record, and a portal leads from there to another InstallMap or
// to the world map screen.
constexpr int kTileW = 32, kTileH = 50, kTilesPerRow = 10;
constexpr int kPlayerTiles[4] = {30, 31, 32, 33};  // facing r, d, u, l
constexpr int kEditorCursorTile = 38;
constexpr int kPlaceNameX = 5, kPlaceNameY = 5;
constexpr int32_t kWorldMapPortal = 999;
constexpr int kObjectBorder = 1;
constexpr int kOriginX = 144, kOriginY = 38;  // where the view's top cell is drawn
constexpr int kNewGameMap = 104;
constexpr int kNewGameX = 5, kNewGameY = 5;
constexpr double kNewGameMoney = 10.0;
// The tile sheets by a map's sheet number.
constexpr Picture kTileSheets[3] = {Picture::TilesHome, Picture::TilesPark, Picture::TilesShop};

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
  // Tiles are numbered along the sheet's rows of ten: tile 38 is column 8, row 3, so it is cut out
  // at x 256, y 150.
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

World::World(Display& display, SaveState& player) : display_(display), player_(player) {}

void World::NewGame() {
  player_.playerX = kNewGameX;
  player_.playerY = kNewGameY;
  player_.facing = 'r';
  player_.ownsDeck = 0;
  player_.money = kNewGameMoney;
  quitRequested_ = false;
  currentMap_ = kNewGameMap;
  InstallMap(currentMap_);
  inputReset_ = false;
}

void World::Resume() {
  quitRequested_ = false;
  // The record's position and facing stay as loaded; LoadMap writes mapNumber on each successful
  // load, so the record names the map to return to.
  InstallMap(player_.mapNumber);
}

void World::ClearPortals() {
  for (int row = 0; row < kMapSide; ++row) {
    for (int col = 0; col < kMapSide; ++col) {
      Cell& cell = cells_[row][col];
      cell.portalMap = 0;
      cell.portalX = 0;
      cell.portalY = 0;
      cell.portalFacing = 0;
    }
  }
}

void World::LoadMap(int32_t mapNumber) {
  ClearPortals();
  const MapData* map = FindMap(mapNumber);
  if (map == nullptr) return;
  std::snprintf(placeName_, sizeof placeName_, "%s", map->placeName);
  groundTile_ = map->groundTile;
  currentMap_ = map->number;
  player_.mapNumber = map->number;
  tileSet_ = display_.Pictures()[kTileSheets[map->sheet]];
  for (int i = 0; i < map->portalCount; ++i) {
    const Portal& p = map->portals[i];
    // Portal records give column and row as x and y, but the grid is indexed row first.
    Cell& cell = cells_[p.y][p.x];
    cell.portalMap = p.map;
    cell.portalX = p.arriveX;
    cell.portalY = p.arriveY;
    cell.portalFacing = p.arriveFacing;
  }
  // A copy, so SetTileType changes only the world's grid, and loading the map again brings the
  // built-in types back.
  std::memcpy(tileTypes_, map->types, sizeof tileTypes_);
  // Clears the border as well, and drops whatever PlaceObject added to the previous map.
  std::memset(objects_, 0, sizeof objects_);
  for (int i = 0; i < map->objectCount; ++i) {
    const ObjectPlacement& o = map->objects[i];
    objects_[o.y + kObjectBorder][o.x + kObjectBorder] = o.code;
  }
}

void World::InstallMap(int32_t mapNumber) {
  ClearPortals();
  LoadMap(mapNumber);
  BuildCells();
}

void World::BuildCells() {
  for (int row = 0; row < kMapSide; ++row) {
    for (int col = 0; col < kMapSide; ++col) {
      const TileRule* rule = FindTileRule(tileTypes_[row][col]);
      if (rule == nullptr) continue;  // unknown codes leave the cell as it was
      Cell& cell = cells_[row][col];
      cell.layerCount = rule->layerCount;
      for (int k = 0; k < rule->layerCount; ++k) {
        // The ground marker is resolved here, so LoadMap must have set groundTile_ first. With
        // ground tile 2, code 1 becomes the stack 2, 18, 28.
        cell.layers[k] = rule->layers[k] == kGroundLayer ? groundTile_ : rule->layers[k];
      }
      cell.playerLayer = rule->playerLayer;
      cell.blocked = rule->blocked;
    }
  }
}

void World::Draw() {
  BlitAt(display_.Pictures()[Picture::WorldBackground], display_.Screen(), 0, 0);
  for (int row = 0; row < kMapSide; ++row) {
    for (int col = 0; col < kMapSide; ++col) {
      // One column further moves 16 right and 8 down, one row further 16 left and 8 down. Row 2,
      // column 5 lands at x = 144 + 48 = 192 and y = (38 + 112) / 2 = 75. The loops paint a cell
      // after its neighbours in the previous row and column, so its tiles overlap theirs.
      const int x = kOriginX + 16 * (col - row);
      const int y = (kOriginY + 16 * (row + col)) / 2;
      const Cell& cell = cells_[row][col];
      // Keeps the loop inside the layers array whatever count the cell holds; a count of 0 draws
      // neither tiles nor player.
      const int layerCount = cell.layerCount < 0 ? 0 : (cell.layerCount > kMostLayers ? kMostLayers : cell.layerCount);
      for (int k = 0; k < layerCount; ++k) {
        BlitTile(tileSet_, cell.layers[k], display_.Screen(), x, y);
        // The player is drawn between layers: on a type 5 cell (ground, 19, 29; player layer 1) he
        // covers 19 and is covered by 29.
        if (!editing_ && k == cell.playerLayer && row == player_.playerY && col == player_.playerX) {
          BlitTile(tileSet_, PlayerTile(player_.facing), display_.Screen(), x, y);
        }
      }
      if (editing_ && row == editorRow_ && col == editorCol_) {
        BlitTile(tileSet_, kEditorCursorTile, display_.Screen(), x, y);
      }
    }
  }
  display_.DrawText(kPlaceNameX, kPlaceNameY, placeName_);
}

// Takes the step in the record first, then clamps it to the grid and steps back if the cell
// blocks. None skips the step but still runs the portal check.
void World::MovePlayer(Direction direction) {
  if (direction != Direction::None) {
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const bool backwards = direction == Direction::Left || direction == Direction::Up;
    int32_t& coord = horizontal ? player_.playerX : player_.playerY;
    const int limit = kMapSide - 1;
    coord += backwards ? -1 : 1;
    if (coord < 0) coord = 0;
    if (coord > limit) coord = limit;
    const int t = coord;
    // A position from save.dat may lie outside the grid; such a cell cannot block.
    const int row = horizontal ? player_.playerY : t;
    const int col = horizontal ? t : player_.playerX;
    const bool inside = row >= 0 && row < kMapSide && col >= 0 && col < kMapSide;
    // Undoes the step: walking right from column 4 into a blocked column 5 gives t = 5 and puts
    // the player back on 4. The facing still turns, so the player can face what stopped him.
    if (inside && cells_[row][col].blocked) coord = backwards ? t + 1 : t - 1;
    player_.facing = FacingLetter(direction);
  }
  // Only the coordinate that moved was clamped; the other may still be outside the grid after a
  // load and must not index cells_.
  if (player_.playerX < 0 || player_.playerX >= kMapSide || player_.playerY < 0 || player_.playerY >= kMapSide) return;
  const Cell& here = cells_[player_.playerY][player_.playerX];
  if (here.portalMap <= 0 || !portalsArmed_) return;
  portalsArmed_ = false;
  // The arrival values are copied before any map is installed, because here refers into cells_ and
  // ClearPortals zeroes its portal fields.
  player_.playerX = here.portalX;
  player_.playerY = here.portalY;
  player_.facing = here.portalFacing;
  // This number opens the world map screen instead of naming a map; the screen installs the chosen
  // place itself, and the arrival position is the portal's whichever place is picked.
  if (here.portalMap == kWorldMapPortal) {
    ShowWorldMap();
    inputReset_ = true;
    return;
  }
  currentMap_ = here.portalMap;
  InstallMap(currentMap_);
}

void World::ShowWorldMap() {
  ModalScreen map;
  map.screenshot = display_.ScreenshotKey();
  map.close = display_.CloseQuestion();
  map.input = [this](const SDL_Event& e) {
    if (IsButtonDown(e, platform::kRight) || IsKeyDown(e, SDLK_RIGHT)) {
      // The choice wraps within 1 to 3 (right from 3 gives 1, left from 1 gives 3), which keeps
      // choice - 1 a valid index into kWorldMapPoints.
      worldMapChoice_ = worldMapChoice_ >= 3 ? 1 : worldMapChoice_ + 1;
    }
    if (IsButtonDown(e, platform::kLeft) || IsKeyDown(e, SDLK_LEFT)) {
      worldMapChoice_ = worldMapChoice_ <= 1 ? 3 : worldMapChoice_ - 1;
    }
    if (IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE)) {
      InstallMap(kWorldMapPoints[worldMapChoice_ - 1].mapNumber);
      return Go::Leave;
    }
    return e.type == SDL_QUIT ? Go::Leave : Go::On;
  };
  map.frame = [this] {
    if (quitRequested_) return Go::LeaveNow;
    BlitAt(display_.Pictures()[Picture::WorldMap], display_.Screen(), 0, 0);
    const WorldMapPoint& point = kWorldMapPoints[worldMapChoice_ - 1];
    display_.DrawMenuCursor(point.cursorX, point.cursorY);
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, map);
}

int32_t World::ObjectAt(int row, int col) const {
  // The border shifts indices by one: row -1 reads index 0 and row kMapSide reads kMapSide + 1,
  // the last one.
  const bool inside = col >= -1 && col <= kMapSide && row >= -1 && row <= kMapSide;
  return inside ? objects_[row + kObjectBorder][col + kObjectBorder] : 0;
}

// Indexes directly, without ObjectAt's range test, so row and col must lie between -1 and
// kMapSide.
void World::PlaceObject(int row, int col, int32_t code) { objects_[row + kObjectBorder][col + kObjectBorder] = code; }

void World::ShowEditorCursor(int row, int col) {
  editing_ = true;
  editorRow_ = row;
  editorCol_ = col;
}

// Reads and clears in one call, so a single request resets the held directions once.
bool World::TakeInputReset() {
  if (!inputReset_) return false;
  inputReset_ = false;
  return true;
}

void World::PrintPosition() const {
  std::printf("y:%d x:%d\n", player_.playerY, player_.playerX);
  std::fflush(stdout);
}

}  // namespace brenvik
