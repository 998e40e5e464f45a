// Decoding and encoding the games' picture files with our own readers, the same on every target.
#include "platform/picture_decode.h"

#include <cstring>

#include "platform/bmp_header.h"
#include "platform/byte_order.h"
#include "platform/stb_image_parts.h"

namespace platform {

namespace {

// Turns BMP and PNG bytes in memory into SDL surfaces, and a surface back into a 24-bit BMP. Both
// decoders check the file's structure first, then create the surface, lock it and copy row by row,
// because a file row and a surface row can differ in length. The BMP path reads the header fields
// into one layout record that the palette and row helpers share; the PNG path leaves the
// decompression to stb_image. Failures in either decoder go through one helper that releases the
// surface, passes on the reason and yields null.
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
// Serves both as the deepest indexed format and, in CopyRow, as the number of bits in a byte.
constexpr int kPaletteBits = 8;

// The header fields of both BMP header kinds in one form. After ReadLayout a negative height has
// become positive with topDown set, and colours of 0 stands for the full 2^bits palette.
struct BmpLayout {
  long width = 0, height = 0;
  bool topDown = false;
  int bits = 0;
  uint32_t compression = kUncompressed;
  uint32_t headerSize = 0;
  uint32_t colours = 0;
  size_t pixelOffset = 0;
};

// Reads at fixed offsets without checking any length, so BmpHeaderProblem must have accepted the
// bytes first.
BmpLayout ReadLayout(const uint8_t* bytes) {
  BmpLayout l;
  const uint8_t* info = bytes + kFileHeaderSize;
  l.headerSize = ReadLe32(info);
  l.pixelOffset = ReadLe32(bytes + 10);
  // The short header has 16-bit sizes and no compression or colour count, so those two keep their
  // defaults: uncompressed, full palette.
  if (l.headerSize == kCoreHeaderSize) {
    l.width = ReadLe16(info + 4);
    l.height = ReadLe16(info + 6);
    l.bits = ReadLe16(info + 10);
  } else {
    l.width = static_cast<int32_t>(ReadLe32(info + 4));
    l.height = static_cast<int32_t>(ReadLe32(info + 8));
    l.bits = ReadLe16(info + 14);
    l.compression = ReadLe32(info + 16);
    l.colours = ReadLe32(info + 32);
  }
  // A negative height marks a file whose top row comes first: -200 becomes 200 rows with topDown
  // set.
  if (l.height < 0) {
    l.height = -l.height;
    l.topDown = true;
  }
  return l;
}

// Copies the palette that follows the headers into the 8-bit surface; false when the file is
// too short to hold it.
bool ReadPalette(const uint8_t* bytes, size_t size, const BmpLayout& l, SDL_Surface* surface) {
  // With a 40-byte header, 4 bits and a colour count of 0, this gives 16 entries of 4 bytes: 64
  // bytes starting at offset 54.
  const uint32_t count = l.colours != 0 ? l.colours : 1u << l.bits;
  const size_t entry = l.headerSize == kCoreHeaderSize ? 3 : 4;
  const size_t start = kFileHeaderSize + l.headerSize;
  // Testing start first keeps size - start from wrapping round.
  if (start > size || count * entry > size - start) return false;
  SDL_Palette* palette = surface->format->palette;
  if (!palette || count > static_cast<uint32_t>(palette->ncolors)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    // Entries are stored blue, green, red, so the bytes are taken in reverse.
    const uint8_t* c = bytes + start + i * entry;
    palette->colors[i] = SDL_Color{c[2], c[1], c[0], 0};
  }
  palette->ncolors = static_cast<int>(count);
  return true;
}

// One file row into one surface row: palette indexes widened to a byte each, or the bytes as
// they are for 24 and 32 bits.
void CopyRow(const uint8_t* from, int bits, long width, Uint8* to) {
  if (bits > kPaletteBits) {
    std::memcpy(to, from, static_cast<size_t>(width) * static_cast<size_t>(bits / 8));
    return;
  }
  const int perByte = kPaletteBits / bits;
  const unsigned mask = (1u << bits) - 1;
  for (long x = 0; x < width; ++x) {
    // The leftmost pixel sits in the highest bits. At 4 bits, the byte 0xA7 gives 10 (shift 4),
    // then 7 (shift 0); at 8 bits the shift is 0 and the byte passes whole.
    const int shift = kPaletteBits - bits * (static_cast<int>(x % perByte) + 1);
    to[x] = static_cast<Uint8>((from[x / perByte] >> shift) & mask);
  }
}

uint32_t ReadBe32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 |
         at[3];
}

// Why the PNG file's chunks cannot go to the decoder ("" when they can): every chunk must lie
// inside the file, and an image data chunk must hold data (stb_image copies from an empty first
// one through a null pointer).
std::string PngChunkProblem(const uint8_t* bytes, size_t size) {
  constexpr size_t kSignature = 8, kChunkFrame = 12;  // length, type, then the CRC after the data
  for (size_t at = kSignature; at + kChunkFrame <= size;) {
    const uint32_t length = ReadBe32(bytes + at);
    // The loop condition guarantees that at least 12 bytes remain, so the subtraction cannot wrap;
    // a length that passes also keeps the next position within the file.
    if (length > size - at - kChunkFrame) return "a PNG chunk longer than the file";
    if (std::memcmp(bytes + at + 4, "IDAT", 4) == 0 && length == 0) return "an empty PNG image data chunk";
    if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) break;
    // The length counts the data alone: a first chunk at 8 with 13 data bytes puts the next at 8 +
    // 12 + 13 = 33.
    at += kChunkFrame + length;
  }
  return "";
}

// Lets a caller clean up and return in one statement. The text is already held in a std::string
// before the surface is freed, so an SDL_GetError() message is kept as it was at the call.
SDL_Surface* Fail(std::string* reason, const std::string& why, SDL_Surface* surface = nullptr) {
  if (surface) SDL_FreeSurface(surface);
  if (reason) *reason = why;
  return nullptr;
}

}  // namespace

SDL_Surface* DecodeBmp(const uint8_t* bytes, size_t size, std::string* reason) {
  const std::string problem = BmpHeaderProblem(bytes, size);
  if (!problem.empty()) return Fail(reason, problem);
  const BmpLayout l = ReadLayout(bytes);
  // The row copy handles palette indexes and whole 8-bit channels only, so 16-bit pixels are
  // refused along with compressed ones.
  if (l.compression != kUncompressed || l.bits == 16)
    return Fail(reason, "a kind of BMP picture the game does not read");
  const bool indexed = l.bits <= kPaletteBits;
  // The alpha mask is 0, so the fourth byte of a 32-bit pixel is copied but never acts as
  // transparency.
  SDL_Surface* surface =
      indexed
          ? SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(l.width), static_cast<int>(l.height), 8, 0, 0, 0, 0)
          : SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(l.width), static_cast<int>(l.height), l.bits,
                                 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
  if (!surface) return Fail(reason, SDL_GetError());
  if (indexed && !ReadPalette(bytes, size, l, surface))
    return Fail(reason, "a palette that the file does not hold", surface);
  // The header check has made sure that every row lies inside the file.
  const size_t stride = (static_cast<size_t>(l.width) * static_cast<size_t>(l.bits) + 31) / 32 * 4;
  if (SDL_LockSurface(surface) != 0) return Fail(reason, SDL_GetError(), surface);
  for (long y = 0; y < l.height; ++y) {
    // Files normally store the bottom row first: with 3 rows, surface row 0 comes from file row 2.
    const long fileRow = l.topDown ? y : l.height - 1 - y;
    // File rows are padded to a multiple of 4 bytes (5 pixels at 24 bits: 15 bytes, stride 16),
    // while the surface steps by its own pitch.
    CopyRow(bytes + l.pixelOffset + static_cast<size_t>(fileRow) * stride, l.bits, l.width,
            static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
  }
  SDL_UnlockSurface(surface);
  return surface;
}

SDL_Surface* DecodePng(const uint8_t* bytes, size_t size, std::string* reason) {
  constexpr int kMostBytes = 0x7FFFFFFF;
  // stb_image takes the length as an int, so a larger size could not be passed on intact.
  if (size > static_cast<size_t>(kMostBytes)) return Fail(reason, "a PNG picture too large to read");
  const auto length = static_cast<int>(size);
  int width = 0, height = 0, channels = 0;
  // The signature is compared first because stb_image also recognises other picture formats; the
  // size test keeps that comparison inside the buffer.
  if (size < 8 || std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) != 0 ||
      !stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
    return Fail(reason, "not a PNG picture");
  }
  // Checked from the header alone, before the full decode allocates memory for the pixels.
  if (width < 1 || height < 1 || width > kMostPictureSide || height > kMostPictureSide) {
    return Fail(reason, "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
  }
  const std::string chunks = PngChunkProblem(bytes, size);
  if (!chunks.empty()) return Fail(reason, chunks);
  // Grey and palette pictures come out as colour; transparency keeps its alpha channel.
  const bool alpha = channels == 2 || channels == 4;
  const int wanted = alpha ? 4 : 3;
  stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, wanted);
  if (!pixels) return Fail(reason, std::string("a damaged PNG picture: ") + stbi_failure_reason());
  SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, wanted * 8, 0x000000FF, 0x0000FF00,
                                              0x00FF0000, alpha ? 0xFF000000 : 0);
  // The decoded pixels belong to stb_image and must be released on this path too; Fail frees the
  // surface if only the lock failed.
  if (!surface || SDL_LockSurface(surface) != 0) {
    stbi_image_free(pixels);
    return Fail(reason, SDL_GetError(), surface);
  }
  const size_t row = static_cast<size_t>(width) * static_cast<size_t>(wanted);
  for (int y = 0; y < height; ++y) {
    // The decoded rows are packed without padding, whereas the surface's pitch may be longer than
    // a row.
    std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, pixels + static_cast<size_t>(y) * row, row);
  }
  SDL_UnlockSurface(surface);
  stbi_image_free(pixels);
  return surface;
}

std::vector<uint8_t> EncodeBmp(SDL_Surface* surface) {
  if (!surface || surface->w < 1 || surface->h < 1) return {};
  const size_t width = static_cast<size_t>(surface->w), height = static_cast<size_t>(surface->h);
  // Rounds the row up to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored as 16.
  const size_t stride = (width * 3 + 3) / 4 * 4;
  const size_t headers = kFileHeaderSize + kInfoHeaderSize;
  // Zero filling supplies the row padding and the header fields not written below, among them
  // compression and colour count.
  std::vector<uint8_t> out(headers + stride * height, 0);
  uint8_t* h = out.data();
  h[0] = 'B';
  h[1] = 'M';
  WriteLe32(h + 2, static_cast<uint32_t>(out.size()));
  WriteLe32(h + 10, static_cast<uint32_t>(headers));
  uint8_t* info = h + kFileHeaderSize;
  WriteLe32(info, kInfoHeaderSize);
  WriteLe32(info + 4, static_cast<uint32_t>(width));
  // A positive height declares bottom-up rows, which the copy loop must match.
  WriteLe32(info + 8, static_cast<uint32_t>(height));
  WriteLe16(info + 12, 1);
  WriteLe16(info + 14, 24);
  WriteLe32(info + 20, static_cast<uint32_t>(stride * height));
  const SDL_PixelFormat* f = surface->format;
  const int bytesPerPixel = f->BytesPerPixel;
  if (bytesPerPixel < 1 || bytesPerPixel > 4 || SDL_LockSurface(surface) != 0) return {};
  for (size_t y = 0; y < height; ++y) {
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    // The surface's top row goes to the last place in the file.
    uint8_t* to = out.data() + headers + (height - 1 - y) * stride;
    for (size_t x = 0; x < width; ++x, to += 3) {
      Uint32 p = 0;
      // Copies just the pixel's own bytes into a zeroed value, so one loop serves depths of 1 to 4
      // bytes.
      std::memcpy(&p, row + x * bytesPerPixel, static_cast<size_t>(bytesPerPixel));
      if (f->palette) {
        // An index beyond the palette is written as black instead of reading past the colour
        // table.
        const SDL_Color c =
            p < static_cast<Uint32>(f->palette->ncolors) ? f->palette->colors[p] : SDL_Color{0, 0, 0, 0};
        to[0] = c.b, to[1] = c.g, to[2] = c.r;
      } else {
        // Isolates the channel, moves it down to bit 0, then scales it to 8 bits with zeros in the
        // low bits: a full 5-bit value of 31 becomes 248, not 255.
        to[0] = static_cast<uint8_t>(((p & f->Bmask) >> f->Bshift) << f->Bloss);
        to[1] = static_cast<uint8_t>(((p & f->Gmask) >> f->Gshift) << f->Gloss);
        to[2] = static_cast<uint8_t>(((p & f->Rmask) >> f->Rshift) << f->Rloss);
      }
    }
  }
  SDL_UnlockSurface(surface);
  return out;
}

}  // namespace platform
