// Our own picture readers and writer against SDL's: the same surfaces, pixels and palettes from
// the same files, and the same BMP bytes for a screenshot, so that every target draws alike.
#include "platform/picture_decode.h"

#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "platform/stb_image_parts.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A BMP file of `bits` per pixel with `colours` palette entries (0: the depth's full count when
// indexed), each pixel value made from its place; `coreHeader` writes the oldest 12-byte header.
struct BmpCase {
  // Shown in the failure trace to tell the cases apart.
  const char* name;
  int width, height, bits;
  uint32_t colours;
  // The oldest header is written with a plain 16-bit height, so topDown has no effect together
  // with coreHeader.
  bool topDown, coreHeader;
};

Bytes MakeBmp(const BmpCase& c) {
  // Rows are padded to whole 4-byte units: 33 pixels of 8 bits are 264 bits, which round up to 9
  // units or 36 bytes.
  const size_t stride = (static_cast<size_t>(c.width) * c.bits + 31) / 32 * 4;
  const uint32_t headerSize = c.coreHeader ? 12 : 40;
  const uint32_t entries = c.bits <= 8 ? (c.colours ? c.colours : 1u << c.bits) : 0;
  // The oldest header has three-byte palette entries; the later one adds a fourth byte, left at
  // zero here.
  const size_t entrySize = c.coreHeader ? 3 : 4;
  // The pixels follow the 14-byte file header, the picture header and the palette. A full 8-bit
  // palette puts them at 14 + 40 + 1024 = 1078, or at 14 + 12 + 768 = 794 with the oldest header.
  const size_t offset = 14 + headerSize + entries * entrySize;
  Bytes b(offset + stride * c.height, 0);
  b[0] = 'B', b[1] = 'M';
  platform::WriteLe32(&b[2], static_cast<uint32_t>(b.size()));
  platform::WriteLe32(&b[10], static_cast<uint32_t>(offset));
  platform::WriteLe32(&b[14], headerSize);
  if (c.coreHeader) {
    platform::WriteLe16(&b[18], static_cast<uint16_t>(c.width));
    platform::WriteLe16(&b[20], static_cast<uint16_t>(c.height));
    platform::WriteLe16(&b[22], 1);
    platform::WriteLe16(&b[24], static_cast<uint16_t>(c.bits));
  } else {
    platform::WriteLe32(&b[18], static_cast<uint32_t>(c.width));
    // A negative height marks rows stored top first; -9 is written as 0xFFFFFFF7.
    platform::WriteLe32(&b[22], static_cast<uint32_t>(c.topDown ? -c.height : c.height));
    platform::WriteLe16(&b[26], 1);
    platform::WriteLe16(&b[28], static_cast<uint16_t>(c.bits));
    // The compression field at 30 keeps its zero, which means uncompressed.
    platform::WriteLe32(&b[46], c.colours);
  }
  for (uint32_t i = 0; i < entries; ++i) {
    uint8_t* e = &b[14 + headerSize + i * entrySize];
    // Stored as blue, green, red. The three follow different formulas, so swapped channels show:
    // entry 1 is 7, 254, 4.
    e[0] = static_cast<uint8_t>(i * 7), e[1] = static_cast<uint8_t>(255 - i), e[2] = static_cast<uint8_t>(i * 3 + 1);
  }
  // The i / 5 term keeps the bytes from simply repeating every 256, so a row read from the wrong
  // place is likely to differ.
  for (size_t i = offset; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 37 + i / 5);
  // The remainder bounds an index only where one byte is one pixel, as in the 8-bit case with 20
  // colours: byte 47 becomes index 7.
  if (c.bits <= 8 && c.colours) {
    // Keep indexes inside a short palette, as SDL would read the rest from a palette it lacks.
    for (size_t i = offset; i < b.size(); ++i) b[i] = static_cast<uint8_t>(b[i] % c.colours);
  }
  return b;
}

// A failed assertion leaves only this helper, so the callers still go on to free both surfaces.
void ExpectSameSurface(SDL_Surface* ours, SDL_Surface* sdl) {
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(sdl, nullptr);
  ASSERT_EQ(ours->w, sdl->w);
  ASSERT_EQ(ours->h, sdl->h);
  const SDL_PixelFormat *a = ours->format, *b = sdl->format;
  ASSERT_EQ(a->BitsPerPixel, b->BitsPerPixel);
  EXPECT_EQ(a->Rmask, b->Rmask);
  EXPECT_EQ(a->Gmask, b->Gmask);
  EXPECT_EQ(a->Bmask, b->Bmask);
  EXPECT_EQ(a->Amask, b->Amask);
  EXPECT_EQ(ours->flags & SDL_SRCALPHA, sdl->flags & SDL_SRCALPHA);
  ASSERT_EQ(a->palette != nullptr, b->palette != nullptr);
  if (a->palette) {
    // SDL reads 256 colours for 1- and 4-bit pictures, the rest from the pixel rows; ours
    // takes the picture's own.
    if (a->palette->ncolors >= 256) {
      EXPECT_EQ(a->palette->ncolors, b->palette->ncolors);
    }
    for (int i = 0; i < a->palette->ncolors; ++i) {
      const SDL_Color x = a->palette->colors[i], y = b->palette->colors[i];
      EXPECT_TRUE(x.r == y.r && x.g == y.g && x.b == y.b) << "colour " << i;
    }
  }
  // Only the bytes of real pixels are compared, since the padding up to each pitch may differ. A
  // 24-bit row of 31 pixels is 93 bytes.
  const size_t row = static_cast<size_t>(ours->w) * a->BytesPerPixel;
  for (int y = 0; y < ours->h; ++y) {
    ASSERT_EQ(std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                          static_cast<Uint8*>(sdl->pixels) + y * sdl->pitch, row),
              0)
        << "row " << y;
  }
}

TEST(PictureDecode, BmpPicturesComeOutAsSdlReadsThem) {
  const BmpCase cases[] = {
      {"8-bit, bottom row first", 33, 17, 8, 0, false, false},
      {"8-bit, top row first", 16, 9, 8, 0, true, false},
      {"8-bit, short palette", 7, 5, 8, 20, false, false},
      {"8-bit, oldest header", 12, 6, 8, 0, false, true},
      {"4-bit", 13, 4, 4, 0, false, false},
      {"1-bit", 19, 3, 1, 0, false, false},
      {"24-bit", 31, 11, 24, 0, false, false},
      {"24-bit, top row first", 3, 2, 24, 0, true, false},
      {"32-bit", 5, 7, 32, 0, false, false},
  };
  for (const BmpCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = MakeBmp(c);
    std::string reason;
    SDL_Surface* ours = platform::DecodeBmp(file.data(), file.size(), &reason);
    EXPECT_EQ(reason, "");
    // The last argument makes SDL close the stream itself.
    SDL_Surface* sdl = SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    ExpectSameSurface(ours, sdl);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
  }
}

TEST(PictureDecode, BmpFilesItCannotReadAreRefusedWithAReason) {
  const Bytes good = MakeBmp({"", 8, 8, 8, 0, false, false});
  // Each copy is spoilt in a single respect, so that the reason given can be matched exactly.
  Bytes rle = good, sixteen = MakeBmp({"", 8, 8, 16, 0, false, false}), cut = good, palette = good;
  // Offset 30 holds the compression; 1 is 8-bit run-length encoding.
  platform::WriteLe32(&rle[30], 1);
  cut.resize(cut.size() - 1);
  platform::WriteLe32(&palette[10], 14 + 40 + 4);  // pixels said to start inside the palette
  platform::WriteLe32(&palette[46], 256);
  // The 64 pixel bytes fit exactly in the 122 bytes left, so only the palette is at fault: 256
  // entries from offset 54 would need 1078 bytes.
  palette.resize(14 + 40 + 4 + 8 * 8);
  const struct {
    const char* name;
    Bytes file;
    const char* reason;
  } cases[] = {
      {"run-length encoded", rle, "a compression the game does not read"},
      {"16-bit", sixteen, "a kind of BMP picture the game does not read"},
      {"rows cut short", cut, "pixel rows that the file does not hold"},
      {"palette outside the file", palette, "a palette that the file does not hold"},
      {"not a BMP", Bytes{'P', 'K', 3, 4}, "not a BMP picture"},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(platform::DecodeBmp(c.file.data(), c.file.size(), &reason), nullptr) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
}

Bytes MakePng(int width, int height, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 29 + i / 7);
  Bytes out;
  // The writer hands over its output through this callback, with the context pointing at the
  // vector. It captures nothing, so it can be passed as a plain function pointer.
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<Bytes*>(context);
    bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  stbi_write_png_to_func(append, &out, width, height, channels, pixels.data(), width * channels);
  return out;
}

TEST(PictureDecode, PngPicturesComeOutAsSdlImageReadsThem) {
  for (int channels : {3, 4}) {
    SCOPED_TRACE(channels);
    const Bytes file = MakePng(23, 9, channels);
    std::string reason;
    SDL_Surface* ours = platform::DecodePng(file.data(), file.size(), &reason);
    EXPECT_EQ(reason, "");
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_Surface* sdl = IMG_LoadPNG_RW(stream);
    // The PNG loader does not take ownership of the stream, so it is freed here.
    SDL_FreeRW(stream);
    ExpectSameSurface(ours, sdl);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
  }
}

TEST(PictureDecode, PngFilesItCannotReadAreRefused) {
  Bytes huge = MakePng(2, 2, 3), damaged = MakePng(40, 40, 3);
  // The width is the big-endian number at byte 16, after the 8-byte signature and the header
  // chunk's length and type: 0x2001 is 8193.
  huge[16] = 0, huge[17] = 0, huge[18] = 0x20, huge[19] = 0x01;  // 8193 pixels wide
  // The signature and header chunk end at byte 33 and stay intact, so the refusal has to come from
  // the picture data.
  for (size_t i = 60; i < damaged.size(); ++i) damaged[i] ^= 0x5A;
  const Bytes notPng{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0};
  for (const Bytes* file : std::initializer_list<const Bytes*>{&huge, &damaged, &notPng}) {
    std::string reason;
    EXPECT_EQ(platform::DecodePng(file->data(), file->size(), &reason), nullptr);
    // Just some reason is required, as the wording may come from the decoder.
    EXPECT_NE(reason, "");
  }
}

TEST(PictureDecode, ScreenshotBytesAreThoseSdlWrites) {
  struct Format {
    int bits;
    Uint32 r, g, b;
  };
  // The 24-bit format has red in the lowest byte and the 32-bit one has blue there, so the writer
  // must follow the masks and not assume one order.
  for (const Format f :
       {Format{16, 0xF800, 0x07E0, 0x001F}, Format{32, 0xFF0000, 0xFF00, 0xFF}, Format{24, 0xFF, 0xFF00, 0xFF0000}}) {
    SCOPED_TRACE(f.bits);
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 13, 7, f.bits, f.r, f.g, f.b, 0);
    ASSERT_NE(s, nullptr);
    auto* p = static_cast<Uint8*>(s->pixels);
    // Fills the padding past each row as well, so padding copied into the file by mistake would
    // show.
    for (int i = 0; i < s->pitch * s->h; ++i) p[i] = static_cast<Uint8>(i * 53 + 11);
    const Bytes ours = platform::EncodeBmp(s);
    // Ample room: 7 rows of 40 bytes and 54 bytes of headers come to 334.
    Bytes sdl(1 << 16);
    SDL_RWops* memory = SDL_RWFromMem(sdl.data(), static_cast<int>(sdl.size()));
    // The zero keeps the stream open, because its position afterwards gives the length of the
    // file.
    ASSERT_EQ(SDL_SaveBMP_RW(s, memory, 0), 0);
    sdl.resize(static_cast<size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    EXPECT_EQ(ours, sdl);
    SDL_FreeSurface(s);
  }
}

}  // namespace
