#include "platform/random_source.h"

namespace platform {
namespace {

// The seeding recipe warms the table with this many draws that are thrown away.
constexpr int kWarmUpDraws = 310;

}  // namespace

RandomSource::RandomSource(unsigned seed) { Seed(seed); }

void RandomSource::Seed(unsigned seed) {
  if (seed == 0) seed = 1;
  // The table is filled with 16807 * r[i - 1] % 2147483647, computed without overflow.
  state_[0] = static_cast<int32_t>(seed);
  for (int i = 1; i < kDegree; ++i) {
    const int32_t previous = state_[i - 1];
    const int32_t hi = previous / 127773;
    const int32_t lo = previous % 127773;
    int32_t word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    state_[i] = word;
  }
  front_ = kSeparation;
  rear_ = 0;
  for (int i = 0; i < kWarmUpDraws; ++i) Next();
}

int RandomSource::Next() {
  // Sums wrap modulo 2^32 as the C library's unsigned arithmetic does.
  const uint32_t sum = static_cast<uint32_t>(state_[front_]) + static_cast<uint32_t>(state_[rear_]);
  state_[front_] = static_cast<int32_t>(sum);
  front_ = (front_ + 1) % kDegree;
  rear_ = (rear_ + 1) % kDegree;
  return static_cast<int>(sum >> 1);
}

}  // namespace platform
