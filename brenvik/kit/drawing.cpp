// Drawing and frame timing shared by the shell and the card duels.
#include "brenvik/kit/drawing.h"

#include <algorithm>
#include <cstdint>

#include "platform/platform.h"

namespace brenvik {

namespace {
constexpr int kGlyph = 8;
constexpr int kFirstChar = 32;
constexpr unsigned char kGapFiller = '@';
// FlipAndWaitFrame sleeps this much short of the deadline and polls the clock for the rest,
// because a delay may wake later than asked.
constexpr Sint32 kWakeMarginMs = 2;
constexpr int kCursorSrc = 16, kCursorSize = 16;
}  // namespace


void BlitPart(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y) {
  if (src == nullptr || dst == nullptr) return;
  SDL_Rect from{static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  // The blit takes only the position from this rectangle, so its zero size does not matter.
  SDL_Rect to{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(src, &from, dst, &to);
}

void BlitAt(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  if (src == nullptr) return;
  BlitPart(src, 0, 0, src->w, src->h, dst, x, y);
}

void DrawFontText(SDL_Surface* screen, SDL_Surface* font, int x, int y, const char* text) {
  if (text == nullptr) return;
  for (int i = 0; text[i] != '\0'; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == kGapFiller) continue;
    // Characters outside 32..126 select a column beyond the strip, which SDL clips to nothing.
    const int column = static_cast<uint8_t>(c - kFirstChar);
    BlitPart(font, kGlyph * column, 0, kGlyph, kGlyph, screen, x + kGlyph * i, y);
  }
}

void FlipAndWaitFrame(SDL_Surface* screen, Uint32 frameStart, Uint32 frameMs) {
  platform::Flip(screen);
  // The signed cast makes a missed deadline negative instead of huge: start 1000 and length 17
  // leave 10 at tick 1005 and -5 at tick 1020.
  const Sint32 remaining = static_cast<Sint32>(frameStart + frameMs - platform::Ticks()) - kWakeMarginMs;
  // The cap keeps a start time ahead of the clock from sleeping longer than one frame.
  if (remaining > 0) platform::Delay(std::min(static_cast<Uint32>(remaining), frameMs));
  while (platform::Ticks() - frameStart < frameMs) platform::Delay(0);
}

void FlipAndPace(SDL_Surface* screen, Uint32* last, Uint32 frameMs) {
  platform::Flip(screen);
  const Uint32 now = platform::Ticks();
  // A late frame is not made up for: with *last at 1000 and 80 ms, tick 1030 sleeps 50, while tick
  // 1100 sleeps nothing.
  if (now < *last + frameMs) platform::Delay(*last + frameMs - now);
  *last = platform::Ticks();
}

void DrawCursorHand(SDL_Surface* screen, SDL_Surface* cursorImage, int x, int y) {
  BlitPart(cursorImage, kCursorSrc, kCursorSrc, kCursorSize, kCursorSize, screen, x, y);
}

}  // namespace brenvik
