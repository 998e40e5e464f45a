// Constant tables of the dungeon game: sine quarter, random bytes, sight shapes, ray steps, moves.
#pragma once

#include <cstdint>

namespace morkvale {

// 65536 x sin(2 pi i / 4096), rounded, for the first quarter turn i = 0..1023.
extern const int32_t kSineQuarter[1024];

// Sight shapes: for sight s (row) and abs dy (column), the cells with abs dx below the width
// are inside.
inline constexpr uint8_t kFovWidth[7][8] = {
    {2, 2, 0, 0, 0, 0, 0, 0},  // sight 0:   9 cells
    {3, 3, 2, 0, 0, 0, 0, 0},  // sight 1:  21 cells
    {4, 4, 3, 2, 0, 0, 0, 0},  // sight 2:  37 cells
    {5, 5, 4, 3, 2, 0, 0, 0},  // sight 3:  57 cells
    {6, 6, 5, 5, 4, 2, 0, 0},  // sight 4:  89 cells
    {7, 7, 6, 6, 5, 4, 2, 0},  // sight 5: 121 cells
    {8, 8, 7, 7, 6, 5, 4, 2},  // sight 6: 157 cells
};

// Move code 0..8 (a pad direction + 1):
//                                   stay  up  up-r right down-r down down-l left up-l
inline constexpr int32_t table_movey[9] = {0, -1, -1,   0,    1,    1,    1,    0,  -1};
inline constexpr int32_t table_movex[9] = {0,  0,  1,   1,    1,    0,   -1,   -1,  -1};

namespace detail {
struct FovTable { int16_t v[7][8][8]; };
struct StepTable { int8_t v[15][15]; };

constexpr FovTable BuildFov() {
  FovTable t{};
  for (int s = 0; s < 7; ++s)
    for (int dy = 0; dy < 8; ++dy)
      for (int dx = 0; dx < 8; ++dx) t.v[s][dy][dx] = dx < kFovWidth[s][dy] ? 1 : 0;
  return t;
}

constexpr int Sign(int a) { return a > 0 ? 1 : (a < 0 ? -1 : 0); }
constexpr int Abs(int a) { return a < 0 ? -a : a; }

// Each grid cell steps one ring closer to the centre: straight, or diagonally on the diagonals.
constexpr StepTable BuildSteps(bool xAxis) {
  StepTable t{};
  for (int v = 0; v < 15; ++v)
    for (int u = 0; u < 15; ++u) {
      const int dx = u - 7, dy = v - 7;
      const int step = xAxis ? (Abs(dx) >= Abs(dy) ? -Sign(dx) : 0)
                             : (Abs(dy) >= Abs(dx) ? -Sign(dy) : 0);
      t.v[v][u] = static_cast<int8_t>(step);
    }
  return t;
}

// The random table: a fixed start, then the rest of four copies of every byte value in an order
// of our own, dealt by a xorshift generator with a fixed seed (the game only needs the order fixed).
struct RandomTable { uint8_t v[1024]; };
inline constexpr uint8_t kRandomStart[16] = {0x1E, 0xC1, 0xFC, 0x98, 0x46, 0xED, 0x87, 0x36,
                                             0x23, 0xF9, 0x7E, 0xC8, 0x56, 0xB0, 0x6C, 0xAC};
constexpr uint32_t kRandomDealSeed = 0x6D6F726B;

constexpr RandomTable BuildRandomTable() {
  RandomTable t{};
  int left[256] = {};
  for (int value = 0; value < 256; ++value) left[value] = 4;
  for (int i = 0; i < 16; ++i) {
    t.v[i] = kRandomStart[i];
    --left[kRandomStart[i]];
  }
  int n = 16;
  for (int value = 0; value < 256; ++value)
    for (int k = 0; k < left[value]; ++k) t.v[n++] = static_cast<uint8_t>(value);
  uint32_t state = kRandomDealSeed;
  for (int i = 1023; i > 16; --i) {  // Fisher-Yates over entries 16..1023
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const int j = 16 + static_cast<int>(state % static_cast<uint32_t>(i - 15));
    const uint8_t swap = t.v[i];
    t.v[i] = t.v[j];
    t.v[j] = swap;
  }
  return t;
}

inline constexpr FovTable kFov = BuildFov();
inline constexpr RandomTable kRandom = BuildRandomTable();
inline constexpr StepTable kStepX = BuildSteps(true);
inline constexpr StepTable kStepY = BuildSteps(false);
}  // namespace detail

// 1024 bytes in which each value 0..255 occurs exactly four times.
inline constexpr const uint8_t (&table_rnd)[1024] = detail::kRandom.v;
inline constexpr const int16_t (&FOV_mask)[7][8][8] = detail::kFov.v;  // [sight][abs dy][abs dx]
inline constexpr const int8_t (&vis_dirx)[15][15] = detail::kStepX.v;  // [v][u]
inline constexpr const int8_t (&vis_diry)[15][15] = detail::kStepY.v;  // [v][u]

}  // namespace morkvale
