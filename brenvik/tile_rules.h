// The tile-type rule of the maps: what a cell of each type code stacks, where the player stands
// in the stack and whether the cell blocks.
#pragma once

#include <cstdint>

namespace brenvik {

// A layer that stands for the map's ground tile.
constexpr int kGroundLayer = -1;

struct TileRule {
  int code;
  int layerCount;
  int layers[3];  // bottom first; kGroundLayer for the map's ground tile
  int playerLayer;
  int blocked;
};

// The rule of a type code, or null for a code no rule knows.
const TileRule* FindTileRule(int code);

// Whether the player may stand on that cell of the built-in map (a map that does not exist:
// nowhere).
bool CanStand(int32_t mapNumber, int32_t x, int32_t y);

}  // namespace brenvik
