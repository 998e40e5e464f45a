// The walkable world: the current built-in map with its cells, tile types, objects and portals,
// the player walking on it (the player record's position and facing), the isometric view and the
// world map screen. Whether the walk is over (back to the title) is the world's too.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "brenvik/map_data.h"
#include "brenvik/save_record.h"

namespace brenvik {

class Display;

// The most tiles a cell stacks (the tile rules use up to three).
constexpr int kMostLayers = 10;

struct Cell {
  int32_t layerCount;
  int32_t layers[kMostLayers];
  int32_t playerLayer;
  int32_t blocked;
  int32_t portalMap;
  int32_t portalX;
  int32_t portalY;
  char portalFacing;
};

// A step of the player: one cell, or None for the portal check alone.
enum class Direction { None, Left, Right, Up, Down };

class World {
 public:
  // Draws on the display; walks the player of the record.
  World(Display& display, SaveState& player);

  // A new game: the player at home with a little money and no deck, the walk begun.
  void NewGame();
  // The walk begins again on the player record's map (after the record was loaded).
  void Resume();

  // Maps.
  void ClearPortals();
  // The built-in map of that number (any other number: the portals cleared, nothing else).
  void LoadMap(int32_t mapNumber);
  // Installs the built-in map of that number: ClearPortals, LoadMap and BuildCells, as every map
  // change does.
  void InstallMap(int32_t mapNumber);
  // Each cell's stack from its tile type (unknown codes leave the cell as it was).
  void BuildCells();

  // The isometric view with the place name, and the player or, while editing, the editor's
  // cursor.
  void Draw();
  void MovePlayer(Direction direction);
  // The world map screen: Left and Right choose a place, B or Space travels there.
  void ShowWorldMap();
  void PrintPosition() const;

  int32_t CurrentMap() const { return currentMap_; }
  const char* PlaceName() const { return placeName_; }
  SDL_Surface* TileSheet() const { return tileSet_; }
  const Cell& CellAt(int row, int col) const { return cells_[row][col]; }
  int32_t TileType(int row, int col) const { return tileTypes_[row][col]; }
  // The map editor's brush; BuildCells shows it.
  void SetTileType(int row, int col, int32_t code) { tileTypes_[row][col] = code; }
  // The object the player faces at (row, col): one step off the map finds nothing, as does
  // anything further out.
  int32_t ObjectAt(int row, int col) const;
  // Puts an object on a cell of the current map until the next map is loaded.
  void PlaceObject(int row, int col, int32_t code);
  // The chosen place of the world map (1 Home, 2 Card Shop, 3 Park), kept for the whole run.
  int WorldMapChoice() const { return worldMapChoice_; }

  // The map editor's cursor, drawn instead of the player while it is shown.
  void ShowEditorCursor(int row, int col);
  void HideEditorCursor() { editing_ = false; }
  bool EditorCursorShown() const { return editing_; }

  // The walk is over: the screens unwind to the title.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // The next world frame forgets the held directions: a screen opened from the world took their
  // releases.
  void ResetInput() { inputReset_ = true; }
  bool InputResetPending() const { return inputReset_; }
  // True once after ResetInput.
  bool TakeInputReset();
  // Every held direction was let go: the next step onto a portal takes it.
  void ArmPortals() { portalsArmed_ = true; }

 private:
  Display& display_;
  SaveState& player_;
  SDL_Surface* tileSet_ = nullptr;  // the current map's tile sheet
  Cell cells_[kMapSide][kMapSide] = {};
  int32_t tileTypes_[kMapSide][kMapSide] = {};
  // The objects of the map with a border of one empty cell on every side: facing off the map
  // finds nothing there. [row + 1][column + 1]
  int32_t objects_[kMapSide + 2][kMapSide + 2] = {};
  int32_t groundTile_ = 0;
  char placeName_[256] = {0};
  int32_t currentMap_ = 0;
  bool editing_ = false;
  int editorRow_ = 0, editorCol_ = 0;
  bool quitRequested_ = false;
  bool inputReset_ = false;
  // False after a portal moved the player until the held direction is let go: a held direction
  // (even a refused step on the portal cell) never fires a portal again.
  bool portalsArmed_ = true;
  int worldMapChoice_ = 1;
};

}  // namespace brenvik
