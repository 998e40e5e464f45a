// A game's own source of random numbers. It gives the same numbers as the C library's rand()
// after srand(seed) on the PC and the handheld (glibc's default generator), so a seed still names
// the same levels, mazes and deals, but its state belongs to the game that owns it: nothing else
// in the program can move it, and a test seeds its own.
#pragma once

#include <cstdint>

namespace platform {

class RandomSource {
 public:
  explicit RandomSource(unsigned seed = 1);

  // Starts the sequence that srand(seed) starts (0 counts as 1, as in the C library).
  void Seed(unsigned seed);
  // The next number, 0..RAND_MAX.
  int Next();

 private:
  // glibc's additive feedback generator: r[i] = r[i - 3] + r[i - 31], 34 words of history.
  static constexpr int kDegree = 31;
  static constexpr int kSeparation = 3;
  int32_t state_[kDegree] = {};
  int front_ = kSeparation;  // index of r[i - 3] in state_
  int rear_ = 0;             // index of r[i - 31] in state_
};

}  // namespace platform
