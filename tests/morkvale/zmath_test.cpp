// The integer math kit: trigonometric tables, angles, distances and the shared random position.
#include <gtest/gtest.h>

#include <climits>

#include "morkvale/globalvar.h"
#include "morkvale/tables.h"
#include "morkvale/zmath.h"

namespace mv = morkvale;

// Checks the integer math tables and helpers against fixed numbers. A full turn is 4096 steps, so
// a quarter is 1024 and a half 2048, and sines are scaled by 65536. The sine and angle tests call
// LoadTables first; the random tests use table_rnd and set the shared index rnd_seed themselves.
TEST(MorkvaleMath, SineTablesHoldTheListedValues) {
  mv::LoadTables();
  const int firstFive[5] = {0, 101, 201, 302, 402};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mv::f_sin[i], firstFive[i]) << i;
  EXPECT_EQ(mv::f_sin[1021], 65535);
  EXPECT_EQ(mv::f_sin[1022], 65536);
  EXPECT_EQ(mv::f_sin[1023], 65536);
  EXPECT_EQ(mv::f_sin[1024], 65536);
  EXPECT_EQ(mv::f_sin[1025], 65536);
  EXPECT_EQ(mv::f_sin[2048], 0);
  EXPECT_EQ(mv::f_sin[2048 + 5], -mv::f_sin[5]);
  // The last quarter counts down from 1023, not 1024: entry 3079 is the negative of entry 1016.
  EXPECT_EQ(mv::f_sin[3072 + 7], -mv::f_sin[1023 - 7]);
  EXPECT_EQ(mv::f_cos[0], mv::f_sin[1024]);
  // Cosine is sine a quarter turn ahead, wrapped at 4096: 3073 + 1024 = 4097, which is entry 1.
  EXPECT_EQ(mv::f_cos[3072 + 1], mv::f_sin[1]);
  EXPECT_EQ(mv::f_tan[0], 0);
  EXPECT_EQ(mv::f_tan[512], 256);  // tan 45 degrees, scaled by 256
  EXPECT_EQ(mv::f_tan[1023], mv::kInfiniteTan);
  EXPECT_EQ(mv::f_tan[1024], mv::kInfiniteTan);
  for (int k = 1; k < 1022; ++k) EXPECT_LE(mv::f_tan[k - 1], mv::f_tan[k]) << k;
}

TEST(MorkvaleMath, AnglesAndDistances) {
  mv::LoadTables();
  struct Turn { int from, to, expected; };
  // The turn takes the shorter way round: 100 - 4000 = -3900, plus 4096 gives 196. Exactly half a
  // turn stays positive, while 2049 becomes -2047.
  for (const Turn& t : {Turn{4000, 100, 196}, Turn{100, 4000, -196}, Turn{0, 2048, 2048},
                        Turn{0, 2049, -2047}, Turn{10, 20, 10}})
    EXPECT_EQ(mv::calcturn(t.from, t.to), t.expected) << t.from << " -> " << t.to;

  struct Reduce { int a, expected; };
  for (const Reduce& r : {Reduce{-1, 4095}, Reduce{8192, 0}, Reduce{4096 + 5, 5},
                          Reduce{65536 + 7, 7}, Reduce{-4097, 4095}})
    EXPECT_EQ(mv::SuperAngle(r.a), r.expected) << r.a;

  struct Arc { int x, y, expected; };
  for (const Arc& a : {Arc{0, 5, 1024}, Arc{0, -5, 3072}, Arc{5, 0, 0}, Arc{10, 10, 512},
                       Arc{-10, 10, 1536}, Arc{-10, -10, 2560}, Arc{10, -10, 3584}})
    EXPECT_EQ(mv::arctan(a.x, a.y), a.expected) << a.x << "," << a.y;
  // Extreme inputs wrap as the handheld's 32-bit arithmetic does, never undefined behaviour.
  for (const Arc& a : {Arc{-1, INT_MIN, 0}, Arc{1, INT_MAX, 0}, Arc{INT_MIN, INT_MAX, 0}}) {
    // Only the range is checked here; the zeros in the expected field are not compared. The upper
    // bound admits 4096 itself.
    const int angle = mv::arctan(a.x, a.y);
    EXPECT_GE(angle, 0);
    EXPECT_LE(angle, 4096);
  }

  EXPECT_EQ(mv::zabs(-7), 7);
  EXPECT_EQ(mv::zabs(7), 7);
  EXPECT_EQ(mv::fastrange(-3, 5), 5);
  // The expected value is the larger of the two absolute values, with nothing added for the
  // smaller one.
  EXPECT_EQ(mv::fastrange(-9, 5), 9);
}

TEST(MorkvaleMath, RandomTableHoldsEveryByteFourTimes) {
  const uint8_t start[16] = {0x1E, 0xC1, 0xFC, 0x98, 0x46, 0xED, 0x87, 0x36,
                             0x23, 0xF9, 0x7E, 0xC8, 0x56, 0xB0, 0x6C, 0xAC};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(mv::table_rnd[i], start[i]) << i;
  int counts[256] = {};
  for (uint8_t v : mv::table_rnd) ++counts[v];
  for (int v = 0; v < 256; ++v) EXPECT_EQ(counts[v], 4) << v;
}

TEST(MorkvaleMath, AllWidthsShareOneRandomPosition) {
  mv::rnd_seed = 0;
  // Draws of different widths each consume the next entry, masked to their width.
  EXPECT_EQ(mv::random256(), 0x1E);
  EXPECT_EQ(mv::random2(), 0xC1 & 1);
  EXPECT_EQ(mv::random4(), 0xFC & 3);
  EXPECT_EQ(mv::random8(), 0x98 & 7);
  EXPECT_EQ(mv::random16(), 0x46 & 15);
  EXPECT_EQ(mv::random32(), 0xED & 31);
  EXPECT_EQ(mv::random64(), 0x87 & 63);
  EXPECT_EQ(mv::random128(), 0x36 & 127);
  EXPECT_EQ(mv::rnd_seed, 8);

  // Eight draws are done, so 1016 more complete the 1024 that bring the position back to 0.
  for (int i = 8; i < 1024; ++i) {
    if (i % 2) mv::random2();
    else mv::random8();
  }
  EXPECT_EQ(mv::rnd_seed, 0);  // after 1024 draws of any widths the table starts again
  EXPECT_EQ(mv::random256(), 0x1E);

  mv::rnd_seed = 0;
  int counts[8] = {};
  for (int i = 0; i < 1024; ++i) ++counts[mv::random8()];
  // Each result of 0 to 7 comes from 32 byte values, each in the table four times: 32 * 4 = 128.
  for (int v = 0; v < 8; ++v) EXPECT_EQ(counts[v], 128) << v;
}
