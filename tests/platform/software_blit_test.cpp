// The browser's drawing against SDL 1.2's own: the same pixels for every kind of blit the games
// make (colour keys, surface alpha, text's per-pixel alpha, conversions), fills, colour mapping
// and clipping, so that a frame drawn in the browser is the PC's frame.
#include "platform/software_blit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using platform::software::Area;
using platform::software::Picture;
namespace software = platform::software;

// The software picture over an SDL surface, with its key and alpha as SDL holds them.
Picture PictureOf(SDL_Surface* s) {
  // The pixels stay in the surface's own memory, so drawing on the picture changes the surface,
  // and the picture must not outlive it.
  Picture p;
  p.pixels = static_cast<Uint8*>(s->pixels);
  p.pitch = s->pitch;
  p.width = s->w;
  p.height = s->h;
  const SDL_PixelFormat* f = s->format;
  p.layout = software::MakeLayout(f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
  // Only indexed surfaces have a palette. The picture points at the surface's colours.
  if (f->palette) {
    p.layout.palette = f->palette->colors;
    p.layout.colours = f->palette->ncolors;
  }
  // Key and alpha are read as they stand now: a picture made before SDL_SetColorKey or
  // SDL_SetAlpha knows nothing of them.
  p.keyed = (s->flags & SDL_SRCCOLORKEY) != 0;
  p.key = f->colorkey;
  p.blended = (s->flags & SDL_SRCALPHA) != 0;
  p.alpha = f->alpha;
  return p;
}

// Depth and channel masks in the order SDL_CreateRGBSurface takes them. An `a` of 0 means the
// pixels carry no alpha.
struct Format {
  int bits;
  Uint32 r, g, b, a;
};
constexpr Format k565{16, 0xF800, 0x07E0, 0x001F, 0};
// Also stored in 16 bits, but the top bit belongs to no channel and green has five bits, not six.
constexpr Format k555{16, 0x7C00, 0x03E0, 0x001F, 0};
constexpr Format kArgb{32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
constexpr Format kAbgr{32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000};
constexpr Format kXrgb{32, 0xFF0000, 0xFF00, 0xFF, 0};
constexpr Format kRgb24{24, 0xFF, 0xFF00, 0xFF0000, 0};
// No masks: the byte is an index, and Noise gives the surface its palette.
constexpr Format kIndexed{8, 0, 0, 0, 0};

// A surface of varied pixels: every byte made from its place and `seed`.
SDL_Surface* Noise(Format f, int w, int h, int seed) {
  // The caller frees the surface. The loop below runs over pitch * h bytes, so any padding at the
  // row ends is filled too.
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f.bits, f.r, f.g, f.b, f.a);
  auto* p = static_cast<Uint8*>(s->pixels);
  for (int i = 0; i < s->pitch * h; ++i) p[i] = static_cast<Uint8>((i * 131 + seed * 17 + i / 3) ^ (i >> 4));
  if (f.bits == 8) {
    SDL_Color colours[256];
    // Red and blue wrap at 256 (index 100 has red 300 - 256 = 44), while green, 255 - i, differs
    // for every index, so no two entries are the same colour.
    for (int i = 0; i < 256; ++i) colours[i] = SDL_Color{Uint8(i * 3), Uint8(255 - i), Uint8(i * 7 + seed), 0};
    SDL_SetColors(s, colours, 0, 256);
  }
  return s;
}

// Starts both sides of a comparison from equal pixels. Key, alpha and clip area are not carried
// over, so a test sets those on each surface itself.
SDL_Surface* Copy(SDL_Surface* s) {
  SDL_Surface* c = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, s->format->BitsPerPixel, s->format->Rmask,
                                        s->format->Gmask, s->format->Bmask, s->format->Amask);
  // One block copy is enough because equal width and depth give both surfaces the same pitch.
  std::memcpy(c->pixels, s->pixels, static_cast<size_t>(s->pitch) * s->h);
  if (s->format->palette) SDL_SetColors(c, s->format->palette->colors, 0, s->format->palette->ncolors);
  return c;
}

// Compares the bytes that belong to pixels and leaves out row padding. A failed ASSERT leaves only
// this helper, so a caller that should stop has to ask HasFatalFailure.
void ExpectSamePixels(SDL_Surface* a, SDL_Surface* b) {
  ASSERT_EQ(a->pitch, b->pitch);
  for (int y = 0; y < a->h; ++y) {
    const Uint8* ra = static_cast<Uint8*>(a->pixels) + y * a->pitch;
    const Uint8* rb = static_cast<Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * a->format->BytesPerPixel; ++x) {
      ASSERT_EQ(ra[x], rb[x]) << "row " << y << " byte " << x;
    }
  }
}

struct BlitCase {
  const char* name;
  Format source, target;
  bool keyed;
  bool blended;
  int alpha;
};

// Each case blits with SDL and with the software drawing, from a source area that reaches
// outside the source and to a place partly outside the target's clip area.
TEST(SoftwareBlit, EveryBlitOfTheGamesGivesSdlsPixels) {
  // Alpha is 255 throughout: these cases vary the formats, the key and the blending, and the next
  // test sweeps the surface alpha.
  const BlitCase cases[] = {
      {"16-bit copy", k565, k565, false, false, 255},
      {"16-bit colour key", k565, k565, true, false, 255},
      {"5-5-5 colour key", k555, k555, true, false, 255},
      {"24-bit on 16-bit", kRgb24, k565, false, false, 255},
      {"indexed on 16-bit, keyed", kIndexed, k565, true, false, 255},
      {"text layout on 16-bit, alpha off", kArgb, k565, false, false, 255},
      {"text layout on 16-bit", kArgb, k565, false, true, 255},
      {"text layout on 5-5-5", kArgb, k555, false, true, 255},
      {"red-low 8-8-8-8 on 16-bit", kAbgr, k565, false, true, 255},
      {"32-bit on 16-bit, keyed", kXrgb, k565, true, false, 255},
  };
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* source = Noise(c.source, 37, 23, 1);
    SDL_Surface* ours = Noise(c.target, 50, 40, 2);
    SDL_Surface* sdl = Copy(ours);
    const Uint32 key = *static_cast<Uint8*>(source->pixels);  // a value the noise holds often
    // An indexed source is keyed on its first byte, 17 for seed 1. In wider formats one byte is
    // not a whole pixel, so the key is read from the pixel at (3, 2).
    if (c.keyed)
      SDL_SetColorKey(source, SDL_SRCCOLORKEY, c.source.bits == 8 ? key : software::ReadPixel(PictureOf(source), 3, 2));
    if (c.blended) SDL_SetAlpha(source, SDL_SRCALPHA, static_cast<Uint8>(c.alpha));
    // A Picture holds no clip area, so the same numbers go to ClipBlit by hand below; change both
    // together.
    const SDL_Rect clip{3, 2, 40, 30};
    SDL_SetClipRect(ours, &clip);
    SDL_SetClipRect(sdl, &clip);
    // Traced: two of the 30 columns lie left of the source, leaving 28 and moving the place from x
    // -1 to 1. The clip area begins at x 3, which takes two more. Rows 4 to 22 are all the source
    // has. What is drawn is 26 x 19 at (3, 5), from source (2, 4).
    SDL_Rect sourceRect{-2, 4, 30, 30};
    SDL_Rect sdlPlace{-1, 5, 0, 0};
    // Copied before the blit, since SDL writes the clipped area back into the rectangle it is
    // given.
    SDL_Rect ourPlace = sdlPlace;
    SDL_BlitSurface(source, &sourceRect, sdl, &sdlPlace);
    Area from;
    Picture target = PictureOf(ours);
    // Blit takes no clip area, so it must be given the area and place that ClipBlit has already
    // cut down.
    if (software::ClipBlit(PictureOf(source), &sourceRect, {3, 2, 40, 30}, &from, &ourPlace)) {
      software::Blit(PictureOf(source), from, target, ourPlace.x, ourPlace.y);
    }
    // The rectangle handed back has to agree as well as the pixels: a caller may read from it what
    // was drawn.
    EXPECT_EQ(ourPlace.x, sdlPlace.x);
    EXPECT_EQ(ourPlace.y, sdlPlace.y);
    EXPECT_EQ(ourPlace.w, sdlPlace.w);
    EXPECT_EQ(ourPlace.h, sdlPlace.h);
    ExpectSamePixels(ours, sdl);
    for (SDL_Surface* s : {source, ours, sdl}) SDL_FreeSurface(s);
  }
}

// Surface alpha over the whole range, with and without a colour key, as the fades draw on the
// games' 16-bit screens.
TEST(SoftwareBlit, EverySurfaceAlphaGivesSdlsPixels) {
  for (const Format f : {k565, k555}) {
    for (bool keyed : {false, true}) {
      for (int alpha = 0; alpha <= 255; ++alpha) {
        SCOPED_TRACE(std::to_string(f.bits) + " bits, alpha " + std::to_string(alpha) + (keyed ? ", keyed" : ""));
        // Seeding with the alpha gives each step other source pixels, so the sweep tries many
        // colour pairs as well as all 256 alphas.
        SDL_Surface* source = Noise(f, 19, 7, alpha);
        SDL_Surface* ours = Noise(f, 19, 7, 3);
        SDL_Surface* sdl = Copy(ours);
        if (keyed)
          SDL_SetColorKey(source, SDL_SRCCOLORKEY | SDL_RLEACCEL, software::ReadPixel(PictureOf(source), 1, 1));
        SDL_SetAlpha(source, SDL_SRCALPHA, static_cast<Uint8>(alpha));
        SDL_BlitSurface(source, nullptr, sdl, nullptr);
        Picture target = PictureOf(ours);
        // Source and target are both 19 x 7, so the whole area fits and ClipBlit is not needed.
        software::Blit(PictureOf(source), {0, 0, 19, 7}, target, 0, 0);
        ExpectSamePixels(ours, sdl);
        for (SDL_Surface* s : {source, ours, sdl}) SDL_FreeSurface(s);
        // Without this a single wrong blend could be reported for up to 1024 combinations. It
        // comes after the frees, so stopping early leaks nothing.
        if (HasFatalFailure()) return;
      }
    }
  }
}

// A format conversion draws every pixel, whatever key or alpha the source has.
TEST(SoftwareBlit, ConversionsGiveSdlsPixels) {
  for (const Format f : {kRgb24, kIndexed, kArgb, kXrgb}) {
    SCOPED_TRACE(f.bits);
    SDL_Surface* source = Noise(f, 21, 9, 4);
    // One pixel is enough: this surface only lends its format to SDL_ConvertSurface.
    SDL_Surface* screen = Noise(k565, 1, 1, 0);
    SDL_SetColorKey(source, SDL_SRCCOLORKEY, 5);
    SDL_Surface* sdl = SDL_ConvertSurface(source, screen->format, SDL_SWSURFACE);
    // Starts as noise, not black, so that a pixel the conversion failed to draw would show.
    SDL_Surface* ours = Noise(k565, 21, 9, 0);
    Picture target = PictureOf(ours);
    // PictureOf passes the source on as keyed on 5; the closing `true` is what sets this call
    // apart from the keyed blits above.
    software::Blit(PictureOf(source), {0, 0, 21, 9}, target, 0, 0, true);
    ExpectSamePixels(ours, sdl);
    for (SDL_Surface* s : {source, screen, ours, sdl}) SDL_FreeSurface(s);
  }
}

TEST(SoftwareBlit, ColoursMapAndReadAsSdlDoes) {
  for (const Format f : {k565, k555, kArgb, kRgb24, kIndexed}) {
    SCOPED_TRACE(f.bits);
    // A single pixel, as only the format and palette are used.
    SDL_Surface* s = Noise(f, 1, 1, 9);
    const Picture p = PictureOf(s);
    for (int i = 0; i < 4096; ++i) {
      // The odd factors take red, green and alpha through all 256 values in every 256 steps; blue
      // climbs by one every 16 and reaches 255 at the end.
      const Uint8 r = static_cast<Uint8>(i * 37), g = static_cast<Uint8>(i * 11 + 5), b = static_cast<Uint8>(i >> 4);
      const Uint8 a = static_cast<Uint8>(i * 3);
      ASSERT_EQ(software::MapRgb(p.layout, r, g, b), SDL_MapRGB(s->format, r, g, b)) << i;
      ASSERT_EQ(software::MapRgba(p.layout, r, g, b, a), SDL_MapRGBA(s->format, r, g, b, a)) << i;
      // An index must stay below the palette's 256 entries. The other formats get scattered 32-bit
      // values (the unsigned product wraps), so for 16 and 24 bits both sides must also ignore the
      // bits above the pixel.
      const Uint32 pixel = f.bits == 8 ? static_cast<Uint32>(i & 255) : static_cast<Uint32>(i * 2654435761u);
      Uint8 want[4], got[4];
      SDL_GetRGBA(pixel, s->format, &want[0], &want[1], &want[2], &want[3]);
      software::GetRgba(pixel, p.layout, &got[0], &got[1], &got[2], &got[3]);
      ASSERT_EQ(std::memcmp(want, got, 4), 0) << "pixel " << pixel;
    }
    SDL_FreeSurface(s);
  }
}

TEST(SoftwareBlit, FillsAreClippedAndRawAsSdlsAre) {
  SDL_Surface* ours = Noise(k565, 30, 20, 1);
  SDL_Surface* sdl = Copy(ours);
  // Columns -4 to 15 and rows 3 to 42, on a 30 x 20 surface: 16 columns from 0 and 17 rows from 3
  // remain, the area given to Fill below.
  SDL_Rect rect{-4, 3, 20, 40};
  // A raw pixel value, written as it is with no colour mapping.
  SDL_FillRect(sdl, &rect, 0xBEEF);
  software::Picture target = PictureOf(ours);
  software::Fill(target, {0, 3, 16, 17}, 0xBEEF);
  ExpectSamePixels(ours, sdl);
  SDL_FreeSurface(ours);
  SDL_FreeSurface(sdl);
}

}  // namespace
