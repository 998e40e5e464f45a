// Checking a BMP picture's headers against the file before it is decoded.
#include "platform/bmp_header.h"

#include "platform/byte_order.h"

namespace platform {

namespace {

// Reads the few header fields that decide how much memory and file a picture needs, and returns a
// phrase for the first one that fails, or an empty string. The checks build on each other: the
// size is proved before a field is read, and the sides and depth are bounded before they are
// multiplied into a row length.
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the oldest form: 16-bit width and height
constexpr size_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

}  // namespace

std::string BmpHeaderProblem(const uint8_t* bytes, size_t size) {
  // These 26 bytes cover the pixel offset at 10 and the whole short header, so both can be read
  // below.
  if (size < kFileHeaderSize + kCoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return "not a BMP picture";
  const uint8_t* info = bytes + kFileHeaderSize;
  const uint32_t headerSize = ReadLe32(info);
  const uint64_t pixelOffset = ReadLe32(bytes + 10);
  long width, height, bits;
  uint32_t compression = kUncompressed;
  uint64_t colours = 0;
  if (headerSize == kCoreHeaderSize) {
    width = ReadLe16(info + 4);
    height = ReadLe16(info + 6);
    bits = ReadLe16(info + 10);
  } else {
    if (headerSize < kInfoHeaderSize || size < kFileHeaderSize + kInfoHeaderSize) return "a BMP header that is cut short";
    // Read as signed, so that a negative height shows up as one and a negative width fails the
    // range check.
    width = static_cast<int32_t>(ReadLe32(info + 4));
    height = static_cast<int32_t>(ReadLe32(info + 8));
    bits = ReadLe16(info + 14);
    compression = ReadLe32(info + 16);
    colours = ReadLe32(info + 32);
  }
  if (height < 0) height = -height;  // a picture stored top row first
  if (width < 1 || width > kMostPictureSide || height < 1 || height > kMostPictureSide) {
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return std::to_string(bits) + " bits per pixel";
  }
  if (compression != kUncompressed && !(compression == kBitFields && (bits == 16 || bits == 32))) {
    return "a compression the game does not read";
  }
  // A depth of 4 allows 16 colours; above 8 bits a palette is optional, yet still held to 256.
  const uint64_t most = bits <= 8 ? (uint64_t{1} << bits) : 256;
  if (colours > most) return std::to_string(colours) + " palette colours";
  // Rows are padded to four bytes; 64-bit arithmetic cannot overflow with sides of 4096.
  const uint64_t stride = (static_cast<uint64_t>(width) * static_cast<uint64_t>(bits) + 31) / 32 * 4;
  // The offset is compared first because size - pixelOffset is unsigned and would wrap. A 24-bit
  // row 5 pixels wide has 15 bytes and a stride of 16.
  if (pixelOffset > size || stride * static_cast<uint64_t>(height) > size - pixelOffset) {
    return "pixel rows that the file does not hold";
  }
  return "";
}

}  // namespace platform
