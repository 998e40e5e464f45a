/*
 * Folds bytes one at a time into a running 64-bit hash, so a surface's rows chain into a single
 * fingerprint.
 */
#include "tests/common/frame_hash.h"

#include <cstdio>
#include <cstdlib>

namespace test_kit {

namespace {
constexpr uint64_t kHashPrime = 0x100000001b3ull;
}  // namespace

uint64_t HashBytes(uint64_t hash, const void* bytes, size_t size) {
  const auto* byte = static_cast<const uint8_t*>(bytes);
  // The xor must come before the multiply, whose overflow wraps modulo 2^64; zero bytes return
  // `hash` unchanged.
  for (size_t i = 0; i < size; ++i) hash = (hash ^ byte[i]) * kHashPrime;
  return hash;
}

uint64_t HashSurface(SDL_Surface* surface) {
  uint64_t hash = kHashStart;
  SDL_LockSurface(surface);
  const size_t rowBytes = static_cast<size_t>(surface->w) * surface->format->BytesPerPixel;
  for (int y = 0; y < surface->h; ++y) {
    // Rows start `pitch` bytes apart: three 3-byte pixels hash 9 bytes even if the next row starts
    // at 12.
    hash = HashBytes(hash, static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                     rowBytes);
  }
  SDL_UnlockSurface(surface);
  return hash;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

bool RecordingRuns() {
  const char* value = std::getenv(kRecordSwitch);
  // Unset, empty and "0" mean compare; other text, even "false", records.
  return value && *value && std::string(value) != "0";
}

}  // namespace test_kit
