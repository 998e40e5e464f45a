// The keyboard map editor: a cursor over the current map that overwrites tile-type codes.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "brenvik/kit/screen_runner.h"

namespace brenvik {

class Display;
class World;

class MapEditor {
 public:
  // Edits the world's current map, drawn on the display.
  MapEditor(Display& display, World& world) : display_(display), world_(world) {}

  // Runs the editor until E (or the handheld's close button); the cursor starts at the top cell.
  void Run();
  // The tile-type code the editor draws, kept for the whole run.
  int32_t Brush() const { return brush_; }
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }

 private:
  // The editor screen's keys: the brush, drawing, dropping the portals, leaving.
  Go Input(const SDL_Event& e);
  // Moves the cursor while an arrow is held and draws the map under it.
  Go Frame();

  Display& display_;
  World& world_;
  int32_t brush_ = 0;
  int row_ = 0, col_ = 0;
};

}  // namespace brenvik
