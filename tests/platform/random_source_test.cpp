// A game's own random source gives the C library's numbers for the same seed, and owns its state.
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Draws from RandomSource side by side with std::srand and std::rand, so the expected numbers are
// those of the C library in use, not a fixed table.
TEST(RandomSource, GivesTheCLibrarysSequenceForEverySeed) {
  // 0 and 1 sit at the low end, 2147483647 and 4294967295 at the signed and unsigned 32-bit
  // limits.
  for (const unsigned seed : {0u, 1u, 2u, 3u, 7u, 42u, 12345u, 2147483647u, 4294967295u}) {
    platform::RandomSource source(seed);
    std::srand(seed);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(source.Next(), std::rand()) << "seed " << seed << ", draw " << i;
  }
}

TEST(RandomSource, SeedingAgainRestartsAndOtherSourcesDoNotInterfere) {
  platform::RandomSource a(9);
  platform::RandomSource b(9);
  const int first = a.Next();
  a.Next();
  EXPECT_EQ(b.Next(), first) << "each source keeps its own place in the sequence";
  // Moves the C library's generator between seeding and drawing; `a` must not notice.
  std::srand(123);
  (void)std::rand();
  a.Seed(9);
  EXPECT_EQ(a.Next(), first) << "the C library's state is not shared";
  // A source made without a seed starts as if seeded with 1.
  EXPECT_EQ(platform::RandomSource().Next(), platform::RandomSource(1).Next());
}

TEST(RandomSource, StaysWithinTheCLibrarysRange) {
  platform::RandomSource source(5);
  for (int i = 0; i < 10000; ++i) {
    const int n = source.Next();
    ASSERT_GE(n, 0);
    ASSERT_LE(n, RAND_MAX);
  }
}

}  // namespace
