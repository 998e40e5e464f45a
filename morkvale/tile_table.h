// The tile types read from the tile table: what each map digit draws and whether it blocks.
// Loaded once at start; the server and the client share it read-only.
#pragma once

#include <cstdint>

namespace morkvale {

constexpr int kTileTypes = 256;
constexpr int kTileNameSize = 32;  // 31 characters and the NUL
constexpr int kBlockingAbove = 4;  // tiles with a blocking value above this stop moves and sight

struct TileTable {
  int count = 0;                  // tile types read
  uint8_t glyph[kTileTypes] = {};  // character drawn
  uint8_t color[kTileTypes] = {};  // base colour 0..15
  uint8_t blocking[kTileTypes] = {};
  char name[kTileTypes][kTileNameSize] = {};  // read and kept, not shown

  bool Blocks(int tile) const { return blocking[tile] > kBlockingAbove; }
};

}  // namespace morkvale
