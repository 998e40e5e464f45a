// The integer math: trigonometric tables, angles, distances; the random table and its one position.
#include <gtest/gtest.h>

#include <climits>

#include "morkvale/fixed_math.h"
#include "morkvale/random_table.h"

namespace mv = morkvale;

// Pins the integer math to listed values, with a full circle of 4096 steps and sines scaled so
// that 65536 is 1. The first two tests cover the trigonometric tables and then the angle and
// distance helpers built for the same units. The last two cover the random table: first its
// contents, then the single position that draws of every width move forward.
TEST(MorkvaleMath, SineTablesHoldTheListedValues) {
  const int firstFive[5] = {0, 101, 201, 302, 402};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mv::Sine(i), firstFive[i]) << i;
  EXPECT_EQ(mv::Sine(1021), 65535);
  EXPECT_EQ(mv::Sine(1022), 65536);
  EXPECT_EQ(mv::Sine(1023), 65536);
  EXPECT_EQ(mv::Sine(1024), 65536);
  EXPECT_EQ(mv::Sine(1025), 65536);
  EXPECT_EQ(mv::Sine(2048), 0);
  EXPECT_EQ(mv::Sine(2048 + 5), -mv::Sine(5));
  // The second quarter of each half wave reads the first one backwards: 3079 is 7 steps into it,
  // so it mirrors entry 1016. The same mirroring makes 1023 and 1024 equal above.
  EXPECT_EQ(mv::Sine(3072 + 7), -mv::Sine(1023 - 7));
  EXPECT_EQ(mv::Cosine(0), mv::Sine(1024));
  EXPECT_EQ(mv::Cosine(3072 + 1), mv::Sine(1));
  EXPECT_EQ(mv::Tangent(0), 0);
  EXPECT_EQ(mv::Tangent(512), 256);  // tan 45 degrees, scaled by 256
  EXPECT_EQ(mv::Tangent(1023), mv::kInfiniteTangent);
  EXPECT_EQ(mv::Tangent(1024), mv::kInfiniteTangent);
  for (int k = 1; k < 1022; ++k) EXPECT_LE(mv::Tangent(k - 1), mv::Tangent(k)) << k;
}

TEST(MorkvaleMath, AnglesAndDistances) {
  struct Turn { int from, to, expected; };
  // A turn takes the shorter way round, from -2047 to 2048: 4000 to 100 is -3900, plus 4096 gives
  // 196. Exactly half a circle stays positive, while one step more flips to -2047.
  for (const Turn& t : {Turn{4000, 100, 196}, Turn{100, 4000, -196}, Turn{0, 2048, 2048},
                        Turn{0, 2049, -2047}, Turn{10, 20, 10}})
    EXPECT_EQ(mv::TurnBetween(t.from, t.to), t.expected) << t.from << " -> " << t.to;

  struct Reduce { int a, expected; };
  // Negative angles must come out positive, which a plain % would not do: -4097 plus two circles
  // of 4096 is 4095.
  for (const Reduce& r : {Reduce{-1, 4095}, Reduce{8192, 0}, Reduce{4096 + 5, 5},
                          Reduce{65536 + 7, 7}, Reduce{-4097, 4095}})
    EXPECT_EQ(mv::NormalizedAngle(r.a), r.expected) << r.a;

  struct Arc { int x, y, expected; };
  // Angles grow from the positive x axis towards positive y, so each diagonal lies 512 steps past
  // an axis.
  for (const Arc& a : {Arc{0, 5, 1024}, Arc{0, -5, 3072}, Arc{5, 0, 0}, Arc{10, 10, 512},
                       Arc{-10, 10, 1536}, Arc{-10, -10, 2560}, Arc{10, -10, 3584}})
    EXPECT_EQ(mv::ArcTangent(a.x, a.y), a.expected) << a.x << "," << a.y;
  // Extreme inputs wrap as the handheld's 32-bit arithmetic does, never undefined behaviour.
  for (const Arc& a : {Arc{-1, INT_MIN, 0}, Arc{1, INT_MAX, 0}, Arc{INT_MIN, INT_MAX, 0}}) {
    const int angle = mv::ArcTangent(a.x, a.y);
    // Only the range is checked for these inputs, and it includes 4096 itself.
    EXPECT_GE(angle, 0);
    EXPECT_LE(angle, 4096);
  }

  EXPECT_EQ(mv::AbsoluteValue(-7), 7);
  EXPECT_EQ(mv::AbsoluteValue(7), 7);
  EXPECT_EQ(mv::ChebyshevDistance(-3, 5), 5);
  EXPECT_EQ(mv::ChebyshevDistance(-9, 5), 9);
}

TEST(MorkvaleMath, RandomTableHoldsEveryByteFourTimes) {
  const uint8_t start[16] = {0x1E, 0xC1, 0xFC, 0x98, 0x46, 0xED, 0x87, 0x36,
                             0x23, 0xF9, 0x7E, 0xC8, 0x56, 0xB0, 0x6C, 0xAC};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(mv::kRandomTable[i], start[i]) << i;
  int counts[256] = {};
  for (uint8_t v : mv::kRandomTable) ++counts[v];
  // Four of each of the 256 values also fixes the table's length at 1024 entries.
  for (int v = 0; v < 256; ++v) EXPECT_EQ(counts[v], 4) << v;
}

TEST(MorkvaleMath, AllWidthsShareOneRandomPosition) {
  mv::RandomTable random;
  // Draws of different widths each consume the next entry, masked to their width.
  EXPECT_EQ(random.Draw(256), 0x1E);
  EXPECT_EQ(random.Draw(2), 0xC1 & 1);
  EXPECT_EQ(random.Draw(4), 0xFC & 3);
  EXPECT_EQ(random.Draw(8), 0x98 & 7);
  EXPECT_EQ(random.Draw(16), 0x46 & 15);
  EXPECT_EQ(random.Draw(32), 0xED & 31);
  EXPECT_EQ(random.Draw(64), 0x87 & 63);
  EXPECT_EQ(random.Draw(128), 0x36 & 127);
  EXPECT_EQ(random.Position(), 8);

  // Eight draws are already made, so counting from 8 brings the total to exactly 1024.
  for (int i = 8; i < 1024; ++i) random.Draw(i % 2 ? 2 : 8);
  EXPECT_EQ(random.Position(), 0);  // after 1024 draws of any widths the table starts again
  EXPECT_EQ(random.Draw(256), 0x1E);

  mv::RandomTable eights;
  int counts[8] = {};
  for (int i = 0; i < 1024; ++i) ++counts[eights.Draw(8)];
  // Each result of the low three bits comes from 32 byte values, each present four times: 32 * 4 =
  // 128.
  for (int v = 0; v < 8; ++v) EXPECT_EQ(counts[v], 128) << v;
}
