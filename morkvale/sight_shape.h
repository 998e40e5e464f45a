// The sight shapes shared by the server, which lists the cells in sight, and the client, which
// reads them back in the same order: for sight radius s and row distance |dy|, the cells with
// |dx| below the width are inside.
#pragma once

#include <cstdint>

namespace morkvale {

constexpr int kMaxSight = 6;
constexpr int kSightRows = 8;  // |dy| 0..7

inline constexpr uint8_t kSightWidth[kMaxSight + 1][kSightRows] = {
    {2, 2, 0, 0, 0, 0, 0, 0},  // sight 0:   9 cells
    {3, 3, 2, 0, 0, 0, 0, 0},  // sight 1:  21 cells
    {4, 4, 3, 2, 0, 0, 0, 0},  // sight 2:  37 cells
    {5, 5, 4, 3, 2, 0, 0, 0},  // sight 3:  57 cells
    {6, 6, 5, 5, 4, 2, 0, 0},  // sight 4:  89 cells
    {7, 7, 6, 6, 5, 4, 2, 0},  // sight 5: 121 cells
    {8, 8, 7, 7, 6, 5, 4, 2},  // sight 6: 157 cells
};

// True when the offset (dx, dy) from the viewer lies inside the shape of sight s (0..6).
constexpr bool InSightShape(int s, int dx, int dy) {
  const int ady = dy < 0 ? -dy : dy, adx = dx < 0 ? -dx : dx;
  return ady < kSightRows && adx < kSightWidth[s][ady];
}

}  // namespace morkvale
