// The dungeon game's random draws: a fixed table of 1024 bytes read in turn from one position
// that every draw, of any width, moves on. The monsters' moves and the menu's shimmer share it.
#pragma once

#include <cstdint>

namespace morkvale {

constexpr int kRandomTableSize = 1024;

namespace detail {

struct RandomBytes {
  uint8_t bytes[kRandomTableSize];
};

// A fixed start, then the rest of four copies of every byte value in an order of our own, dealt
// by a xorshift generator with a fixed seed (the game only needs the order fixed).
constexpr RandomBytes BuildRandomBytes() {
  constexpr uint8_t kStart[16] = {0x1E, 0xC1, 0xFC, 0x98, 0x46, 0xED, 0x87, 0x36,
                                  0x23, 0xF9, 0x7E, 0xC8, 0x56, 0xB0, 0x6C, 0xAC};
  constexpr uint32_t kDealSeed = 0x6D6F726B;
  constexpr int kCopies = 4;
  RandomBytes t{};
  int left[256] = {};
  for (int value = 0; value < 256; ++value) left[value] = kCopies;
  for (int i = 0; i < 16; ++i) {
    t.bytes[i] = kStart[i];
    --left[kStart[i]];
  }
  int n = 16;
  for (int value = 0; value < 256; ++value)
    for (int k = 0; k < left[value]; ++k) t.bytes[n++] = static_cast<uint8_t>(value);
  uint32_t state = kDealSeed;
  for (int i = kRandomTableSize - 1; i > 16; --i) {  // Fisher-Yates over entries 16..1023
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const int j = 16 + static_cast<int>(state % static_cast<uint32_t>(i - 15));
    const uint8_t swap = t.bytes[i];
    t.bytes[i] = t.bytes[j];
    t.bytes[j] = swap;
  }
  return t;
}

inline constexpr RandomBytes kRandomBytes = BuildRandomBytes();

}  // namespace detail

// Each value 0..255 occurs exactly four times.
inline constexpr const uint8_t (&kRandomTable)[kRandomTableSize] = detail::kRandomBytes.bytes;

class RandomTable {
 public:
  explicit RandomTable(int position = 0) : position_(position % kRandomTableSize) {}
  // The next entry below `width` (a power of two, 2..256): the entry's low bits.
  int Draw(int width) {
    const int r = kRandomTable[position_];
    position_ = (position_ + 1) % kRandomTableSize;
    return r & (width - 1);
  }
  int Position() const { return position_; }

 private:
  int position_;
};

}  // namespace morkvale
