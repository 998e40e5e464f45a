// The browser's SDL surfaces, drawn in memory by the software drawing (software_blit.h).
//
// Emscripten's SDL 1.2 keeps each surface in a canvas of the page: a colour key does nothing
// there and blits are the canvas's smoothed drawing, so the games' pictures would come out
// wrong. These definitions take the place of its surface calls (a function defined in the
// program is used instead of the library's), so the games draw exactly as on a PC. Events,
// timers and sound stay emscripten's.
#include <SDL/SDL.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/software_blit.h"

namespace {

namespace software = platform::software;

// Keeps SDL surfaces as plain memory and hands all drawing on them to the software routines.
// MakeSurface hangs an Owned record on userdata, and the calls that set a colour key or alpha
// change that record. PictureOf then joins the record with the surface's pixels and format into
// the description that fills and blits work from. The record lives exactly as long as its surface,
// and SDL_FreeSurface ends both.
constexpr int kPaletteColours = 256;

// What SDL 1.2 kept in the surface's format and this SDL's structures have no room for.
struct Owned {
  // The surface's format pointer leads here, and for 8-bit surfaces the format leads on to palette
  // and colours below, so a record must stay at its address while the surface lives.
  SDL_PixelFormat format{};
  SDL_Palette palette{};
  SDL_Color colours[kPaletteColours] = {};
  bool keyed = false;
  Uint32 key = 0;
  bool blended = false;
  // Held at 255 whenever blended is switched off, so an old value cannot return later.
  Uint8 alpha = 255;
  // False when the caller supplied the pixels, which then remain the caller's to free.
  bool ownsPixels = true;
};

// The cast is unchecked: userdata must be null or an Owned, so nothing else may store its own
// pointer there.
Owned* OwnedOf(const SDL_Surface* s) { return s ? static_cast<Owned*>(s->userdata) : nullptr; }

// Built anew on each call, so colours changed through SDL_SetColors count from the next draw on.
software::PixelLayout LayoutOf(const SDL_PixelFormat* f) {
  software::PixelLayout l = software::MakeLayout(f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (f->palette) {
    l.palette = f->palette->colors;
    l.colours = f->palette->ncolors;
  }
  return l;
}

software::Picture PictureOf(SDL_Surface* s) {
  software::Picture p;
  p.pixels = static_cast<Uint8*>(s->pixels);
  p.pitch = s->pitch;
  p.width = s->w;
  p.height = s->h;
  p.layout = LayoutOf(s->format);
  if (const Owned* o = OwnedOf(s)) {
    p.keyed = o->keyed;
    p.key = o->key;
    p.blended = o->blended;
    p.alpha = o->alpha;
  }
  return p;
}

void FillFormat(Owned* o, int depth, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
  SDL_PixelFormat& f = o->format;
  f.BitsPerPixel = static_cast<Uint8>(depth);
  f.BytesPerPixel = static_cast<Uint8>((depth + 7) / 8);
  if (depth == 8) {
    // SDL 1.2's default palette for a new 8-bit surface: 3-3-2 colours.
    for (int i = 0; i < kPaletteColours; ++i) {
      // Index 227 is 111 000 11 in bits: red 7 gives 255, green 0 gives 0 and blue 3 gives 255.
      o->colours[i] = SDL_Color{static_cast<Uint8>((i >> 5) * 255 / 7), static_cast<Uint8>(((i >> 2) & 7) * 255 / 7),
                                static_cast<Uint8>((i & 3) * 255 / 3), 0};
    }
    o->palette.ncolors = kPaletteColours;
    o->palette.colors = o->colours;
    f.palette = &o->palette;
    // The masks passed in are ignored for 8 bits and stay 0 in the format.
    return;
  }
  if (r == 0 && g == 0 && b == 0) {
    // No masks: SDL 1.2's standard packing, 5-6-5 for 16 bits and 8-8-8 for more.
    const int bits = depth > 24 ? 24 : depth, side = bits / 3, extra = bits % 3;
    // For 16 bits side is 5 and extra is 1, the spare bit going to green: 0xF800, 0x07E0 and
    // 0x001F. For 32 bits only 24 are shared out, 8 to each colour.
    r = (0xFFu >> (8 - side)) << (side + extra + side);
    g = (0xFFu >> (8 - side - extra)) << side;
    b = 0xFFu >> (8 - side);
  }
  const software::PixelLayout l = software::MakeLayout(depth, r, g, b, a);
  f.Rmask = r, f.Gmask = g, f.Bmask = b, f.Amask = a;
  f.Rshift = l.shift[0], f.Gshift = l.shift[1], f.Bshift = l.shift[2], f.Ashift = l.shift[3];
  f.Rloss = l.loss[0], f.Gloss = l.loss[1], f.Bloss = l.loss[2], f.Aloss = l.loss[3];
}

SDL_Surface* MakeSurface(void* pixels, int width, int height, int depth, int pitch, Uint32 r, Uint32 g, Uint32 b,
                         Uint32 a) {
  if (width < 0 || height < 0 || (depth != 8 && depth != 16 && depth != 24 && depth != 32)) return nullptr;
  auto* o = new (std::nothrow) Owned;
  auto* s = static_cast<SDL_Surface*>(std::calloc(1, sizeof(SDL_Surface)));
  // Both allocations are tested together; delete and free accept null, so whichever one succeeded
  // is released.
  if (!o || !s) {
    delete o;
    std::free(s);
    return nullptr;
  }
  FillFormat(o, depth, r, g, b, a);
  s->format = &o->format;
  s->w = width;
  s->h = height;
  s->userdata = o;
  s->refcount = 1;
  if (pixels) {
    // The caller's memory is used in place, not copied, so it has to outlive the surface.
    s->pixels = pixels;
    s->pitch = pitch;
    o->ownsPixels = false;
  } else {
    // Rows are rounded up to four bytes: 5 pixels of 3 bytes make 15, and the pitch becomes 16.
    s->pitch = (width * o->format.BytesPerPixel + 3) & ~3;
    // The extra byte keeps the request above zero for an empty surface, so a null result means
    // that memory ran out. Zeroed memory makes every pixel start as value 0.
    s->pixels = std::calloc(static_cast<size_t>(s->pitch) * static_cast<size_t>(height) + 1, 1);
    if (!s->pixels) {
      delete o;
      std::free(s);
      return nullptr;
    }
  }
  // A surface with an alpha channel is blended by default, as in SDL 1.2.
  if (a != 0) {
    o->blended = true;
    s->flags |= SDL_SRCALPHA;
  }
  s->clip_rect = SDL_Rect{0, 0, width, height};
  return s;
}

software::Area ClipArea(const SDL_Surface* s) {
  return {s->clip_rect.x, s->clip_rect.y, s->clip_rect.w, s->clip_rect.h};
}

}  // namespace

extern "C" {

// The flags are ignored; blending starts from the alpha mask alone.
SDL_Surface* SDL_CreateRGBSurface(Uint32, int width, int height, int depth, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
  return MakeSurface(nullptr, width, height, depth, 0, r, g, b, a);
}

SDL_Surface* SDL_CreateRGBSurfaceFrom(void* pixels, int width, int height, int depth, int pitch, Uint32 r, Uint32 g,
                                      Uint32 b, Uint32 a) {
  return MakeSurface(pixels, width, height, depth, pitch, r, g, b, a);
}

// A null surface or one without a record is left alone. The record goes after its ownsPixels has
// been read, and the format goes with it.
void SDL_FreeSurface(SDL_Surface* s) {
  Owned* o = OwnedOf(s);
  if (!o) return;
  if (o->ownsPixels) std::free(s->pixels);
  delete o;
  std::free(s);
}

// Pixels lie in ordinary memory at a fixed address, so they can be reached without a lock.
int SDL_LockSurface(SDL_Surface*) { return 0; }
void SDL_UnlockSurface(SDL_Surface*) {}

SDL_bool SDL_SetClipRect(SDL_Surface* s, const SDL_Rect* rect) {
  if (!s) return SDL_FALSE;
  const SDL_Rect whole{0, 0, s->w, s->h};
  if (!rect) {
    s->clip_rect = whole;
    return SDL_TRUE;
  }
  // The far edges come from the unclipped rect, so cutting the near side also shortens it: on a
  // 320 x 200 surface {-10, 190, 50, 30} becomes {0, 190, 40, 10}. A rect wholly outside leaves an
  // empty clip and returns SDL_FALSE.
  const int x0 = rect->x > 0 ? rect->x : 0, y0 = rect->y > 0 ? rect->y : 0;
  const int x1 = rect->x + rect->w < s->w ? rect->x + rect->w : s->w;
  const int y1 = rect->y + rect->h < s->h ? rect->y + rect->h : s->h;
  s->clip_rect = SDL_Rect{x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
  return s->clip_rect.w > 0 && s->clip_rect.h > 0 ? SDL_TRUE : SDL_FALSE;
}

void SDL_GetClipRect(SDL_Surface* s, SDL_Rect* rect) {
  if (s && rect) *rect = s->clip_rect;
}

int SDL_SetColorKey(SDL_Surface* s, int flag, Uint32 key) {
  Owned* o = OwnedOf(s);
  if (!o) return -1;
  o->keyed = (flag & SDL_SRCCOLORKEY) != 0;
  o->key = o->keyed ? key : 0;
  // The flag mirrors the record for code that looks at the surface; drawing goes by the record.
  s->flags = o->keyed ? (s->flags | SDL_SRCCOLORKEY) : (s->flags & ~static_cast<Uint32>(SDL_SRCCOLORKEY));
  return 0;
}

int SDL_SetAlpha(SDL_Surface* s, Uint32 flag, Uint8 alpha) {
  Owned* o = OwnedOf(s);
  if (!o) return -1;
  o->blended = (flag & SDL_SRCALPHA) != 0;
  o->alpha = o->blended ? alpha : 255;
  s->flags = o->blended ? (s->flags | SDL_SRCALPHA) : (s->flags & ~static_cast<Uint32>(SDL_SRCALPHA));
  return 0;
}

int SDL_SetColors(SDL_Surface* s, const SDL_Color* colours, int first, int count) {
  if (!s || !s->format->palette || first < 0) return 0;
  SDL_Palette* p = s->format->palette;
  // Colours past the palette's end are dropped: with 256 entries, first 250 and count 10 set six,
  // and the result is still 1.
  for (int i = 0; i < count && first + i < p->ncolors; ++i) p->colors[first + i] = colours[i];
  return 1;
}

Uint32 SDL_MapRGB(const SDL_PixelFormat* f, Uint8 r, Uint8 g, Uint8 b) {
  return software::MapRgb(LayoutOf(f), r, g, b);
}

Uint32 SDL_MapRGBA(const SDL_PixelFormat* f, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  return software::MapRgba(LayoutOf(f), r, g, b, a);
}

void SDL_GetRGBA(Uint32 pixel, const SDL_PixelFormat* f, Uint8* r, Uint8* g, Uint8* b, Uint8* a) {
  software::GetRgba(pixel, LayoutOf(f), r, g, b, a);
}

void SDL_GetRGB(Uint32 pixel, const SDL_PixelFormat* f, Uint8* r, Uint8* g, Uint8* b) {
  Uint8 a = 0;
  software::GetRgba(pixel, LayoutOf(f), r, g, b, &a);
}

int SDL_FillRect(SDL_Surface* s, const SDL_Rect* rect, Uint32 colour) {
  if (!s) return -1;
  // Without a rect the fill covers the clip rectangle, which may be less than the surface.
  software::Area area = ClipArea(s);
  if (rect) {
    const int x0 = rect->x > area.x ? rect->x : area.x, y0 = rect->y > area.y ? rect->y : area.y;
    const int x1 = rect->x + rect->w < area.x + area.w ? rect->x + rect->w : area.x + area.w;
    const int y1 = rect->y + rect->h < area.y + area.h ? rect->y + rect->h : area.y + area.h;
    // Nothing left after clipping counts as success.
    if (x1 <= x0 || y1 <= y0) return 0;
    area = {x0, y0, x1 - x0, y1 - y0};
  }
  software::Picture target = PictureOf(s);
  software::Fill(target, area, colour);
  return 0;
}

int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
  if (!src || !dst) return -1;
  SDL_Rect whole{0, 0, 0, 0};
  // With no dstrect the picture goes to the top left corner. Otherwise place is the caller's own
  // rectangle, so what ClipBlit changes in it is seen by the caller too.
  SDL_Rect* place = dstrect ? dstrect : &whole;
  const software::Picture source = PictureOf(src);
  software::Area from;
  if (!software::ClipBlit(source, srcrect, ClipArea(dst), &from, place)) return 0;
  software::Picture target = PictureOf(dst);
  software::Blit(source, from, target, place->x, place->y);
  return 0;
}

// Goes through the same clipping, so rectangles reaching over an edge are cut here as well.
int SDL_LowerBlit(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
  return SDL_UpperBlit(src, srcrect, dst, dstrect);
}

SDL_Surface* SDL_ConvertSurface(SDL_Surface* src, SDL_PixelFormat* f, Uint32) {
  if (!src || !f) return nullptr;
  SDL_Surface* out = MakeSurface(nullptr, src->w, src->h, f->BitsPerPixel, 0, f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (!out) return nullptr;
  // Has to precede the blit: a new 8-bit surface starts with the 3-3-2 palette, and the pixels are
  // to be written for the requested one.
  if (f->palette) SDL_SetColors(out, f->palette->colors, 0, f->palette->ncolors);
  software::Picture target = PictureOf(out);
  software::Blit(PictureOf(src), {0, 0, src->w, src->h}, target, 0, 0, true);
  // The key and the surface alpha go with the picture, the key mapped into the new format.
  const Owned* from = OwnedOf(src);
  if (from && from->keyed) {
    Uint8 r, g, b, a;
    // A key is a raw pixel value, so it travels by way of its colour: 0xFF00FF in 8-8-8 becomes
    // 0xF81F in 5-6-5.
    software::GetRgba(from->key, LayoutOf(src->format), &r, &g, &b, &a);
    SDL_SetColorKey(out, SDL_SRCCOLORKEY, SDL_MapRGB(out->format, r, g, b));
  }
  // Only a source without an alpha channel passes its surface alpha on; for a target with a
  // channel MakeSurface has already turned blending on.
  if (from && from->blended && src->format->Amask == 0) SDL_SetAlpha(out, SDL_SRCALPHA, from->alpha);
  return out;
}

// Converting to the surface's own format yields a separate copy with its own pixels, which the
// caller frees apart from the source.
SDL_Surface* SDL_DisplayFormat(SDL_Surface* src) { return src ? SDL_ConvertSurface(src, src->format, 0) : nullptr; }

}  // extern "C"
