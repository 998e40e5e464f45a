// Checking a BMP picture's headers against the file before it is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The largest side a game's picture may have.
constexpr long kMostPictureSide = 4096;

// Why the BMP file in `bytes` cannot be decoded safely ("" when it can): not a BMP, a side
// outside 1..kMostPictureSide, a depth or compression the decoder does not take, more palette
// colours than its depth has, or pixel rows that the file does not hold.
std::string BmpHeaderProblem(const uint8_t* bytes, size_t size);

}  // namespace platform
