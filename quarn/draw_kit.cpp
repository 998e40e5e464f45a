// The drawing helpers every screen uses: TrueType text, single pixels, pieces and frame boxes.
#include "quarn/draw_kit.h"

#include <SDL/SDL_ttf.h>

#include "quarn/display.h"

namespace quarn {

// The text is rendered into a new surface on each call, which is freed here after the blit, so
// nothing is cached between frames.
void DrawText(const Canvas& canvas, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  if (!text || !canvas.font || !canvas.screen) return;
  SDL_Color colour{r, g, b, 0};
  SDL_Surface* rendered = TTF_RenderText_Blended(canvas.font, text, colour);
  if (!rendered) return;  // an empty text renders nothing
  // A blit takes only x and y from its destination rectangle, so the zero width and height do not
  // shrink the text.
  SDL_Rect place{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(rendered, nullptr, canvas.screen, &place);
  SDL_FreeSurface(rendered);
}

// The black copy goes first so that the coloured one covers it where they overlap.
void DrawShadowedText(const Canvas& canvas, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  DrawText(canvas, text, x + 1, y + 1, 0, 0, 0);
  DrawText(canvas, text, x, y, r, g, b);
}

// The text is rendered twice, once dark and once in colour by DrawText, however many dark copies
// are blitted.
void DrawOutlinedText(const Canvas& canvas, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  if (!text || !canvas.font || !canvas.screen) return;
  // One dark copy, blitted around the text.
  SDL_Surface* dark = TTF_RenderText_Blended(canvas.font, text, SDL_Color{0, 0, 0, 0});
  if (!dark) return;  // an empty text renders nothing
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // The coloured text takes the centre place, which leaves eight dark copies around it.
      if (dx == 0 && dy == 0) continue;
      SDL_Rect place{static_cast<Sint16>(x + dx), static_cast<Sint16>(y + dy), 0, 0};
      SDL_BlitSurface(dark, nullptr, canvas.screen, &place);
    }
  }
  SDL_FreeSurface(dark);
  DrawText(canvas, text, x, y, r, g, b);
}

// A failed measurement also gives 0, so a centred text would then start at the middle of the
// screen.
int TextWidth(const Canvas& canvas, const char* text) {
  int width = 0, height = 0;
  if (!text || !canvas.font || TTF_SizeText(canvas.font, text, &width, &height) != 0) return 0;
  return width;
}

void DrawCentredOutlinedText(const Canvas& canvas, const char* text, int y, Uint8 r, Uint8 g, Uint8 b) {
  if (!text || text[0] == '\0') return;
  // A text 100 pixels wide starts at 160 - 50 = 110. One wider than the screen gets a negative x
  // and loses both ends: 340 pixels start at -10.
  DrawOutlinedText(canvas, text, kScreenWidth / 2 - TextWidth(canvas, text) / 2, y, r, g, b);
}

void PutPixel(SDL_Surface* surface, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
  const Uint32 colour = SDL_MapRGB(surface->format, r, g, b);
  const int bytes = surface->format->BytesPerPixel;
  // Rows are `pitch` bytes apart, which may be more than width times pixel size, so y must be
  // multiplied by the pitch.
  Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
  switch (bytes) {
    // With a palette, SDL_MapRGB has returned the index of the closest colour, which is the byte
    // to store.
    case 1:
      *p = static_cast<Uint8>(colour);
      break;
    case 2:
      *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(colour);
      break;
    case 3:
      // Three bytes in the surface's byte order.
      if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
        p[0] = static_cast<Uint8>(colour >> 16);
        p[1] = static_cast<Uint8>(colour >> 8);
        p[2] = static_cast<Uint8>(colour);
      } else {
        p[0] = static_cast<Uint8>(colour);
        p[1] = static_cast<Uint8>(colour >> 8);
        p[2] = static_cast<Uint8>(colour >> 16);
      }
      break;
    case 4:
      *reinterpret_cast<Uint32*>(p) = colour;
      break;
    default:
      break;
  }
}

// An alpha set on the piece with SDL_SetAlpha takes effect in this blit; the intro's fades rely on
// that.
void DrawPiece(const Canvas& canvas, SDL_Surface* piece, int x, int y) {
  if (!piece || !canvas.screen) return;
  SDL_Rect place{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(piece, nullptr, canvas.screen, &place);
}

// `frameTiles` must hold nine entries, though a null entry is just skipped by DrawPiece. A height
// of 2 uses tiles 0 1 2 and then 6 7 8, without a middle row. A width or height of zero draws
// nothing.
void DrawFrame(const Canvas& canvas, int x, int y, int width, int height) {
  SDL_Surface* const* tile = canvas.frameTiles;
  for (int row = 0; row < height; ++row) {
    // Top row tiles 0 1 2, middle rows 3 4 5, bottom row 6 7 8.
    const int base = row == 0 ? 0 : (row == height - 1 ? 6 : 3);
    for (int column = 0; column < width; ++column) {
      // The first column is tested before the last, so a box one tile wide gets left edge tiles
      // only.
      const int piece = base + (column == 0 ? 0 : (column == width - 1 ? 2 : 1));
      DrawPiece(canvas, tile[piece], x + kFrameTile * column, y + kFrameTile * row);
    }
  }
}

}  // namespace quarn
