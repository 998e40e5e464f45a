// The generator's running 3 x 3 wall codes (see wall_blocks.h).
#include "quarn/wall_blocks.h"

#include <cstring>

namespace quarn {

void WallBlocks::Reset(int mazeSize) {
  // Only the columns a maze of this size uses, ring included, one at a time: glibc clears a large
  // block with a string instruction that callgrind counts once per byte, which would misstate
  // what the clear costs the handheld.
  for (int x = -1; x <= mazeSize; ++x) std::memset(&code_[CellKeyOf(x, -1)], 0, sizeof code_[0] * kKeyStride);
  for (int i = -1; i <= mazeSize; ++i) {
    code_[CellKeyOf(i, -1)] = code_[CellKeyOf(i, mazeSize)] = BlockBit(0, 0);
    code_[CellKeyOf(-1, i)] = code_[CellKeyOf(mazeSize, i)] = BlockBit(0, 0);
  }
}

void WallBlocks::RemoveWall(int key) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) code_[key - dx * kKeyStride - dy] &= ~BlockBit(dx, dy);
  }
}

}  // namespace quarn
