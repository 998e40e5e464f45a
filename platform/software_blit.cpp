// SDL 1.2's software drawing, pixel for pixel (see software_blit.h). Each path follows the blitter
// SDL picks for the same formats and flags, with its rounding, so that frames match exactly.
#include "platform/software_blit.h"

#include <algorithm>
#include <cstring>

namespace platform::software {

namespace {

// Indices into the mask, shift and loss arrays of a PixelLayout; MakeLayout fills them in this
// order.
constexpr int kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3;
constexpr Uint8 kOpaque = 255;
constexpr Uint8 kHalf = 128;

// Expects the mask's bits in one unbroken block. `shift` is the position of its lowest bit and
// `loss` how many of 8 bits the channel lacks: 0x07E0 gives shift 5 and loss 2. An empty mask
// gives loss 8, which shifts a channel out to nothing.
void MaskParts(Uint32 mask, Uint8* shift, Uint8* loss) {
  *shift = 0;
  *loss = 8;
  if (mask == 0) return;
  Uint32 m = mask;
  while ((m & 1) == 0) {
    ++*shift;
    m >>= 1;
  }
  while (m & 1) {
    --*loss;
    m >>= 1;
  }
}

struct Rgba {
  Uint8 r, g, b, a;
};

// A pixel's channels as SDL's blitters read them: shifted up, low bits left empty.
Rgba Channels(const PixelLayout& l, Uint32 p) {
  if (l.palette) {
    // An index past the palette's end reads as black.
    const SDL_Color c = p < static_cast<Uint32>(l.colours) ? l.palette[p] : SDL_Color{0, 0, 0, 0};
    return {c.r, c.g, c.b, kOpaque};
  }
  // The low bits stay zero, so a full 5-bit channel of 31 comes out as 248 and not 255; GetRgba
  // differs on this point.
  auto part = [&](int i) { return static_cast<Uint8>(((p & l.mask[i]) >> l.shift[i]) << l.loss[i]); };
  return {part(kRed), part(kGreen), part(kBlue), l.mask[kAlpha] ? part(kAlpha) : kOpaque};
}

// The nearest palette colour, the first of equals, as SDL_FindColor.
Uint8 NearestColour(const PixelLayout& l, Uint8 r, Uint8 g, Uint8 b) {
  unsigned best = ~0u;
  Uint8 index = 0;
  for (int i = 0; i < l.colours; ++i) {
    const int dr = l.palette[i].r - r, dg = l.palette[i].g - g, db = l.palette[i].b - b;
    const unsigned distance = static_cast<unsigned>(dr * dr + dg * dg + db * db);
    // Starting from the largest unsigned value lets the first colour win at once, and the strict
    // comparison keeps the earliest of equals. An empty palette yields index 0.
    if (distance < best) {
      index = static_cast<Uint8>(i);
      if (distance == 0) break;
      best = distance;
    }
  }
  return index;
}

// Drops the low bits of each channel without rounding: 200 in a 5-bit channel is stored as 25.
Uint32 Assemble(const PixelLayout& l, Rgba c) {
  if (l.palette) return NearestColour(l, c.r, c.g, c.b);
  return static_cast<Uint32>(c.r >> l.loss[kRed]) << l.shift[kRed] |
         static_cast<Uint32>(c.g >> l.loss[kGreen]) << l.shift[kGreen] |
         static_cast<Uint32>(c.b >> l.loss[kBlue]) << l.shift[kBlue] |
         (l.mask[kAlpha] ? static_cast<Uint32>(c.a >> l.loss[kAlpha]) << l.shift[kAlpha] : 0);
}

// The shift rounds down for negative differences too, so the ends are not symmetric: at alpha 255,
// 255 over 0 gives 255, but 0 over 255 gives 1. A tidier formula would change the frames.
Uint8 BlendChannel(int s, int d, int a) { return static_cast<Uint8>((((s - d) * a + 255) >> 8) + d); }

// True means a pixel's value can be copied from one picture to the other unconverted. Palettes are
// compared by content, not by address.
bool SameLayout(const PixelLayout& a, const PixelLayout& b) {
  if (a.bytes != b.bytes || (a.palette == nullptr) != (b.palette == nullptr)) return false;
  if (a.palette) return a.colours == b.colours && std::memcmp(a.palette, b.palette, sizeof(SDL_Color) * a.colours) == 0;
  return std::equal(a.mask, a.mask + 4, b.mask);
}

// Whether a 16-bit layout is 5-6-5 (green 0x07E0) or 5-5-5 (green 0x03E0) with blue low.
bool Is565(const PixelLayout& l) { return l.bytes == 2 && l.mask[kGreen] == 0x07E0; }
bool Is555(const PixelLayout& l) { return l.bytes == 2 && l.mask[kGreen] == 0x03E0; }

// Per-surface alpha on 16-bit pixels of the same layout: SDL's Blit565to565SurfaceAlpha and its
// 5-5-5 twin, with their exact half-and-half case.
Uint32 Blend16(Uint32 s, Uint32 d, Uint8 alpha, bool is565) {
  // Picks green in the upper half and red and blue in the lower one, leaving gaps between the
  // channels so that one multiplication can serve all three.
  const Uint32 spread = is565 ? 0x07E0F81F : 0x03E07C1F;
  if (alpha == kHalf) {
    // Clears the lowest bit of each channel, so that halving the sum spills nothing into its
    // neighbour. The last term gives back one where both low bits were set: 5 and 3 make 2 + 1 + 1
    // = 4, while 5 and 2 make 3.
    const Uint32 mask = is565 ? 0xF7DE : 0xFBDE;
    return (((s & mask) + (d & mask)) >> 1) + (s & d & (~mask & 0xFFFF));
  }
  // Only five bits of alpha count, so values below 8 leave the target as it was.
  const Uint32 a = alpha >> 3;
  s = (s | s << 16) & spread;
  d = (d | d << 16) & spread;
  // s - d may wrap below zero; the arithmetic is modulo 2^32, and the mask that follows keeps just
  // the channel bits.
  d += (s - d) * a >> 5;
  d &= spread;
  return (d | d >> 16) & 0xFFFF;
}

// Per-pixel alpha of 8-8-8-8 pixels on 16-bit ones: SDL's BlitARGBto565PixelAlpha and its 5-5-5 twin.
Uint32 BlendArgbTo16(Uint32 s, Uint32 d, bool is565) {
  const Uint32 alpha = s >> 27;
  if (alpha == 0) return d;
  // The top five bits all set, meaning alpha 248 or more, count as opaque: the pixel is converted
  // and replaces the target's.
  if (alpha == (kOpaque >> 3)) {
    return is565 ? (s >> 8 & 0xF800) + (s >> 5 & 0x7E0) + (s >> 3 & 0x1F)
                 : (s >> 9 & 0x7C00) + (s >> 6 & 0x3E0) + (s >> 3 & 0x1F);
  }
  if (is565) {
    // Brings the 8-bit channels straight to their spread places: green to bits 21 to 26, red to 11
    // to 15, blue to 0 to 4.
    s = ((s & 0xFC00) << 11) + (s >> 8 & 0xF800) + (s >> 3 & 0x1F);
    d = (d | d << 16) & 0x07E0F81F;
    d += (s - d) * alpha >> 5;
    d &= 0x07E0F81F;
  } else {
    s = ((s & 0xF800) << 10) + (s >> 9 & 0x7C00) + (s >> 3 & 0x1F);
    d = (d | d << 16) & 0x03E07C1F;
    d += (s - d) * alpha >> 5;
    d &= 0x03E07C1F;
  }
  return (d | d >> 16) & 0xFFFF;
}

// The 8-8-8-8 layout whose blue is the low byte and whose alpha is the high one, which SDL blends
// onto 16-bit pixels with its own fast formula.
bool IsArgbFor16(const PixelLayout& s, const PixelLayout& d) {
  return s.bytes == 4 && s.mask[kAlpha] == 0xFF000000 && s.mask[kGreen] == 0xFF00 &&
         ((s.mask[kRed] == 0xFF && d.mask[kRed] == 0x1F) || (s.mask[kBlue] == 0xFF && d.mask[kBlue] == 0x1F));
}

}  // namespace

PixelLayout MakeLayout(int bits, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
  PixelLayout l;
  // Rounds up to whole bytes, so 15 bits take 2.
  l.bytes = (bits + 7) / 8;
  const Uint32 masks[4] = {r, g, b, a};
  for (int i = 0; i < 4; ++i) {
    l.mask[i] = masks[i];
    MaskParts(masks[i], &l.shift[i], &l.loss[i]);
  }
  return l;
}

Uint32 MapRgba(const PixelLayout& l, Uint8 r, Uint8 g, Uint8 b, Uint8 a) { return Assemble(l, {r, g, b, a}); }

Uint32 MapRgb(const PixelLayout& l, Uint8 r, Uint8 g, Uint8 b) {
  if (l.palette) return NearestColour(l, r, g, b);
  // Setting all alpha bits makes the colour opaque where the layout has alpha, and changes nothing
  // where it has none.
  return Assemble(l, {r, g, b, 0}) | l.mask[kAlpha];
}

void GetRgba(Uint32 p, const PixelLayout& l, Uint8* r, Uint8* g, Uint8* b, Uint8* a) {
  if (l.palette) {
    const Rgba c = Channels(l, p);
    *r = c.r, *g = c.g, *b = c.b, *a = kOpaque;
    return;
  }
  // SDL_GetRGB fills the low bits from the high ones, unlike its blitters.
  auto part = [&](int i) {
    const unsigned v = (p & l.mask[i]) >> l.shift[i];
    // Repeats the channel's top bits in the gap below: a 5-bit 31 becomes 248 + 7 = 255, and 16
    // becomes 128 + 4 = 132.
    return static_cast<Uint8>((v << l.loss[i]) + (v >> (8 - (l.loss[i] << 1))));
  };
  *r = part(kRed), *g = part(kGreen), *b = part(kBlue);
  *a = l.mask[kAlpha] ? part(kAlpha) : kOpaque;
}

// Does no bounds check, so x and y must lie inside the picture. memcpy allows for rows that are
// not aligned to the pixel size.
Uint32 ReadPixel(const Picture& p, int x, int y) {
  const Uint8* at = p.pixels + y * p.pitch + x * p.layout.bytes;
  switch (p.layout.bytes) {
    case 1:
      return *at;
    case 2: {
      Uint16 v;
      std::memcpy(&v, at, 2);
      return v;
    }
    case 3:
      return static_cast<Uint32>(at[0] | at[1] << 8 | at[2] << 16);
    default: {
      Uint32 v;
      std::memcpy(&v, at, 4);
      return v;
    }
  }
}

void WritePixel(Picture& p, int x, int y, Uint32 value) {
  Uint8* at = p.pixels + y * p.pitch + x * p.layout.bytes;
  switch (p.layout.bytes) {
    case 1:
      *at = static_cast<Uint8>(value);
      break;
    case 2: {
      const Uint16 v = static_cast<Uint16>(value);
      std::memcpy(at, &v, 2);
      break;
    }
    case 3:
      at[0] = static_cast<Uint8>(value), at[1] = static_cast<Uint8>(value >> 8),
      at[2] = static_cast<Uint8>(value >> 16);
      break;
    default:
      std::memcpy(at, &value, 4);
      break;
  }
}

// Neither area is clipped here; both must already lie inside their pictures, which is what
// ClipBlit arranges for the source and the clip area. `converting` switches key and alpha off, so
// that pixels are only translated between layouts.
void Blit(const Picture& source, Area from, Picture& target, int toX, int toY, bool converting) {
  const PixelLayout &s = source.layout, &d = target.layout;
  // Per-pixel alpha wins where the source has an alpha channel; the colour key and the surface's
  // own alpha are then not looked at. Surface alpha is for layouts without one.
  const bool perPixel = !converting && source.blended && s.mask[kAlpha] != 0;
  const bool perSurface = !converting && source.blended && s.mask[kAlpha] == 0 && source.alpha != kOpaque;
  const bool keyed = !converting && source.keyed;
  // The key is compared by colour alone, with the alpha bits left out on both sides.
  const Uint32 keyMask = ~s.mask[kAlpha];
  const Uint32 key = source.key & keyMask;
  const bool same = SameLayout(s, d);
  if (same && !perPixel && !perSurface && s.bytes == 2) {
    // The games' usual blit (16-bit pieces on the 16-bit screen, keyed or not), a row at a time.
    for (int y = 0; y < from.h; ++y) {
      const Uint8* in = source.pixels + (from.y + y) * source.pitch + from.x * 2;
      Uint8* out = target.pixels + (toY + y) * target.pitch + toX * 2;
      if (!keyed) {
        // memmove, since the two stretches may overlap within a row.
        std::memmove(out, in, static_cast<size_t>(from.w) * 2);
        continue;
      }
      for (int x = 0; x < from.w; ++x) {
        Uint16 p;
        std::memcpy(&p, in + x * 2, 2);
        if ((p & keyMask) != key) std::memcpy(out + x * 2, &p, 2);
      }
    }
    return;
  }
  for (int y = 0; y < from.h; ++y) {
    for (int x = 0; x < from.w; ++x) {
      const Uint32 p = ReadPixel(source, from.x + x, from.y + y);
      const int tx = toX + x, ty = toY + y;
      if (perPixel) {
        const Uint32 q = ReadPixel(target, tx, ty);
        if (d.bytes == 2 && IsArgbFor16(s, d) && (Is565(d) || Is555(d))) {
          WritePixel(target, tx, ty, BlendArgbTo16(p, q, Is565(d)));
          continue;
        }
        const Rgba c = Channels(s, p);
        if (c.a == 0) continue;
        const Rgba e = Channels(d, q);
        WritePixel(
            target, tx, ty,
            Assemble(d, {BlendChannel(c.r, e.r, c.a), BlendChannel(c.g, e.g, c.a), BlendChannel(c.b, e.b, c.a), e.a}));
        continue;
      }
      if (keyed && (perSurface ? p == source.key : (p & keyMask) == key)) continue;
      if (perSurface) {
        const Uint32 q = ReadPixel(target, tx, ty);
        // The packed formula serves only unkeyed pieces of the same 16-bit layout; the rest are
        // blended channel by channel, which rounds differently.
        if (!keyed && same && (Is565(d) || Is555(d))) {
          WritePixel(target, tx, ty, Blend16(p, q, source.alpha, Is565(d)));
          continue;
        }
        if (source.alpha == 0) continue;
        const Rgba c = Channels(s, p), e = Channels(d, q);
        const int a = source.alpha;
        WritePixel(target, tx, ty,
                   Assemble(d, {BlendChannel(c.r, e.r, a), BlendChannel(c.g, e.g, a), BlendChannel(c.b, e.b, a), e.a}));
        continue;
      }
      // Equal layouts copy the raw value, alpha bits included; others go through 8-bit channels.
      WritePixel(target, tx, ty, same ? p : Assemble(d, Channels(s, p)));
    }
  }
}

// `value` is a pixel already mapped to the target's layout. The area must lie inside the target;
// an empty one draws nothing.
void Fill(Picture& target, Area area, Uint32 value) {
  if (target.layout.bytes == 2) {
    const Uint16 pixel = static_cast<Uint16>(value);
    for (int y = area.y; y < area.y + area.h; ++y) {
      Uint8* row = target.pixels + y * target.pitch + area.x * 2;
      for (int x = 0; x < area.w; ++x) std::memcpy(row + x * 2, &pixel, 2);
    }
    return;
  }
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) WritePixel(target, x, y, value);
  }
}

// Trims to the source first, then to `clip`, moving the source and target corners together. With a
// source x of -3, width 10 and target x 5, the width becomes 7 and the target x 8; a clip starting
// at 10 then leaves width 5, source x 2 and target x 10.
bool ClipBlit(const Picture& source, const SDL_Rect* sourceRect, const Area& clip, Area* from, SDL_Rect* place) {
  int sx = 0, sy = 0, w = source.width, h = source.height;
  int px = place->x, py = place->y;
  if (sourceRect) {
    sx = sourceRect->x;
    w = sourceRect->w;
    if (sx < 0) {
      w += sx;
      px -= sx;
      sx = 0;
    }
    w = std::min(w, source.width - sx);
    sy = sourceRect->y;
    h = sourceRect->h;
    if (sy < 0) {
      h += sy;
      py -= sy;
      sy = 0;
    }
    h = std::min(h, source.height - sy);
  }
  int dx = clip.x - px;
  if (dx > 0) {
    w -= dx;
    px += dx;
    sx += dx;
  }
  // How far the right edge reaches past the clip area; only the width shrinks, since the left
  // corner is already settled.
  dx = px + w - clip.x - clip.w;
  if (dx > 0) w -= dx;
  int dy = clip.y - py;
  if (dy > 0) {
    h -= dy;
    py += dy;
    sy += dy;
  }
  dy = py + h - clip.y - clip.h;
  if (dy > 0) h -= dy;
  // The sums are done in int and narrowed only here. The trimmed position is stored even if
  // nothing is left to draw.
  place->x = static_cast<decltype(place->x)>(px);
  place->y = static_cast<decltype(place->y)>(py);
  // One test at the end is enough, because the trimming above may push a size below zero; *from is
  // left untouched in that case.
  if (w <= 0 || h <= 0) {
    place->w = place->h = 0;
    return false;
  }
  place->w = static_cast<decltype(place->w)>(w);
  place->h = static_cast<decltype(place->h)>(h);
  *from = {sx, sy, w, h};
  return true;
}

}  // namespace platform::software
