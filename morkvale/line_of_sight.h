// Line of sight around a viewer: a 15 x 15 grid walked ring by ring outwards, each cell taking
// what its parent (one ring closer, along the ray) saw. 2 = seen and open, 1 = a seen obstacle,
// 0 = hidden behind one.
#pragma once

#include <cstdint>

namespace morkvale {

constexpr int kSightGridSize = 15;
constexpr int kSightGridCentre = 7;

// The step from the cell at offset (dx, dy) towards the centre: straight, or diagonally on the
// diagonals.
constexpr int RayStepX(int dx, int dy) {
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  return adx >= ady ? (dx > 0 ? -1 : (dx < 0 ? 1 : 0)) : 0;
}
constexpr int RayStepY(int dx, int dy) { return RayStepX(dy, dx); }

class SightGrid {
 public:
  enum : int8_t { kHidden = 0, kObstacle = 1, kOpen = 2 };

  // Fills the rings 1..sight+1 around the centre; `stops(dx, dy)` tells whether the cell at that
  // offset stops sight (a blocking tile, or the level's edge).
  template <class Stops>
  void Compute(int sight, Stops stops) {
    cells_[kSightGridCentre][kSightGridCentre] = kOpen;
    for (int r = 1; r <= sight + 1; ++r) {
      const int lo = kSightGridCentre - r, hi = kSightGridCentre + r;
      for (int u = lo; u <= hi; ++u) See(u, lo, stops);
      for (int v = lo + 1; v <= hi; ++v) See(hi, v, stops);
      for (int u = hi - 1; u >= lo; --u) See(u, hi, stops);
      for (int v = hi - 1; v > lo; --v) See(lo, v, stops);
    }
  }
  // True when the cell at offset (dx, dy) is seen (open or an obstacle).
  bool Seen(int dx, int dy) const { return cells_[dx + kSightGridCentre][dy + kSightGridCentre] >= kObstacle; }

 private:
  template <class Stops>
  void See(int u, int v, Stops& stops) {
    const int dx = u - kSightGridCentre, dy = v - kSightGridCentre;
    const int8_t parent = cells_[u + RayStepX(dx, dy)][v + RayStepY(dx, dy)];
    int8_t& cell = cells_[u][v];
    cell = parent;
    if (parent <= kHidden) return;
    if (parent == kObstacle) {
      cell = kHidden;  // behind an obstacle
      return;
    }
    if (stops(dx, dy)) cell = kObstacle;  // an obstacle, itself seen
  }

  int8_t cells_[kSightGridSize][kSightGridSize] = {};  // [u][v], u = dx + 7, v = dy + 7
};

}  // namespace morkvale
