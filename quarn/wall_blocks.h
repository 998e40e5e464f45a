// The generator's running view of walls: every cell's 3 x 3 block held as a 9-bit code, updated as
// walls appear and open, so the growing rule is one table lookup instead of nine grid reads.
#pragma once

#include <cstdint>

#include "quarn/level.h"

namespace quarn {

// Bit (dx + 1) * 3 + (dy + 1) of a code stands for the cell (x + dx, y + dy).
constexpr int BlockBit(int dx, int dy) { return 1 << ((dx + 1) * 3 + (dy + 1)); }
constexpr int kBlockCodes = 512;

// The growing rule on one block: an open centre with exactly one orthogonal wall, and no wall in
// the block once the row or column on that wall's side is dropped.
constexpr bool GrowsOnBlock(int code) {
  if (code & BlockBit(0, 0)) return false;
  const bool left = code & BlockBit(-1, 0);
  const bool right = code & BlockBit(1, 0);
  const bool up = code & BlockBit(0, -1);
  const bool down = code & BlockBit(0, 1);
  if (left + right + up + down != 1) return false;
  const int x0 = left ? 0 : -1, x1 = right ? 0 : 1;
  const int y0 = up ? 0 : -1, y1 = down ? 0 : 1;
  for (int dx = x0; dx <= x1; ++dx) {
    for (int dy = y0; dy <= y1; ++dy) {
      if (code & BlockBit(dx, dy)) return false;
    }
  }
  return true;
}

// Which orthogonal neighbours of the block's centre are walls: 8 -x, 2 +x, 1 -y, 4 +y.
constexpr int MaskOfBlock(int code) {
  return ((code & BlockBit(-1, 0)) ? 8 : 0) + ((code & BlockBit(1, 0)) ? 2 : 0) +
         ((code & BlockBit(0, -1)) ? 1 : 0) + ((code & BlockBit(0, 1)) ? 4 : 0);
}

// Both answers for every code, worked out once by the compiler.
struct BlockTables {
  bool grows[kBlockCodes] = {};
  uint8_t mask[kBlockCodes] = {};
  constexpr BlockTables() {
    for (int code = 0; code < kBlockCodes; ++code) {
      grows[code] = GrowsOnBlock(code);
      mask[code] = static_cast<uint8_t>(MaskOfBlock(code));
    }
  }
};
inline constexpr BlockTables kBlockTables;

// The codes of an N x N maze and of the ring of cells around it, by cell key. A ring cell holds
// its own centre bit without being a wall its neighbours see, so it never grows: a neighbour
// outside the maze needs no bounds test.
class WallBlocks {
 public:
  // No wall; the ring around an N x N maze closed.
  void Reset(int mazeSize);
  // Every cell of the block around the wall sees it from its own side.
  void AddWall(int key) {
    uint16_t* const left = &code_[key - kKeyStride];  // sees the wall at dx = +1
    uint16_t* const same = &code_[key];
    uint16_t* const right = &code_[key + kKeyStride];
    left[-1] |= BlockBit(1, 1);
    left[0] |= BlockBit(1, 0);
    left[1] |= BlockBit(1, -1);
    same[-1] |= BlockBit(0, 1);
    same[0] |= BlockBit(0, 0);
    same[1] |= BlockBit(0, -1);
    right[-1] |= BlockBit(-1, 1);
    right[0] |= BlockBit(-1, 0);
    right[1] |= BlockBit(-1, -1);
  }
  void RemoveWall(int key);
  bool IsWall(int key) const { return code_[key] & BlockBit(0, 0); }
  // Whether the open cell, inside the maze or on its ring, may become a wall.
  bool Grows(int key) const { return kBlockTables.grows[code_[key]]; }
  // Which orthogonal neighbours are walls: 8 -x, 2 +x, 1 -y, 4 +y.
  int Mask(int key) const { return kBlockTables.mask[code_[key]]; }

 private:
  uint16_t code_[kCellKeys] = {};
};

}  // namespace quarn
