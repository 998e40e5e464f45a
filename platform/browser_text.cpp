// The browser's TrueType text: the calls of SDL_ttf a game uses, drawn from the shipped font
// file by stb_truetype (emscripten's SDL_ttf would draw with a font of the browser's instead).
// Texts are Latin-1, one byte a character, and come out as SDL_ttf's blended text does: a
// 32-bit picture of the colour whose alpha is the glyphs' coverage, as high as the font.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/file_read.h"
#include "platform/stb_image_parts.h"

// Loads a font file whole into memory and turns Latin-1 lines into 32-bit surfaces with it.
// Opening parses the bytes and settles the scale and line metrics once, and everything later reads
// them from the font object. Sizing and drawing share one pen walk, so the width a game is told is
// the width of the surface it gets. A font must be opened before it is used and stays valid until
// it is closed.
struct _TTF_Font {
  // stb_truetype keeps a pointer into these bytes instead of a copy, so they must not change while
  // info is in use.
  std::string bytes;
  stbtt_fontinfo info{};
  float scale = 0;
  int ascent = 0;
  int height = 0;
};

namespace {

constexpr size_t kMostFontBytes = 16 << 20;

struct Glyph {
  int minX = 0, maxX = 0, advance = 0;  // pixels
};

Glyph Measure(TTF_Font* font, int character) {
  int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointHMetrics(&font->info, character, &advance, &bearing);
  stbtt_GetCodepointBitmapBox(&font->info, character, font->scale, font->scale, &x0, &y0, &x1, &y1);
  // The advance is rounded for each glyph, which keeps the pen on whole pixels: 9.6 becomes 10.
  return {x0, x1, static_cast<int>(std::lround(advance * font->scale))};
}

// The width of a line and where its first glyph's pen starts.
int LineWidth(TTF_Font* font, const char* text, int* start) {
  int x = 0, minX = 0, maxX = 0;
  for (const char* c = text; *c; ++c) {
    // Without the cast, a signed char would turn 0xE9 into -23 instead of 233.
    const Glyph g = Measure(font, static_cast<unsigned char>(*c));
    minX = std::min(minX, x + g.minX);
    // The larger of the two keeps both a trailing space and a glyph that leans past its advance.
    // One glyph with minX -2, maxX 9 and advance 10 gives start 2 and width 12.
    maxX = std::max(maxX, x + std::max(g.advance, g.maxX));
    x += g.advance;
  }
  *start = -minX;
  return maxX - minX;
}

}  // namespace

extern "C" {

int TTF_Init(void) { return 0; }
void TTF_Quit(void) {}
int TTF_WasInit(void) { return 1; }

TTF_Font* TTF_OpenFont(const char* file, int points) {
  auto* font = new _TTF_Font;
  std::string reason;
  if (!platform::ReadSmallFile(file, kMostFontBytes, &font->bytes, &reason)) {
    SDL_SetError("%s: %s", file, reason.c_str());
    delete font;
    return nullptr;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&font->info, data, offset)) {
    SDL_SetError("%s: not a font", file);
    delete font;
    return nullptr;
  }
  font->scale = stbtt_ScaleForMappingEmToPixels(&font->info, static_cast<float>(points));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &gap);
  font->ascent = static_cast<int>(std::ceil(ascent * font->scale));
  // Descent is normally negative, and ceil rounds it towards zero, so the extra row covers the
  // lost fraction: ascent 15 and descent -3.6 give 15 + 3 + 1 = 19.
  font->height = font->ascent - static_cast<int>(std::ceil(descent * font->scale)) + 1;
  return font;
}

void TTF_CloseFont(TTF_Font* font) { delete font; }

int TTF_FontHeight(const TTF_Font* font) { return font ? font->height : 0; }

int TTF_SizeText(TTF_Font* font, const char* text, int* w, int* h) {
  if (!font || !text) return -1;
  int start = 0;
  if (w) *w = LineWidth(font, text, &start);
  if (h) *h = font->height;
  return 0;
}

// The caller owns the surface returned.
SDL_Surface* TTF_RenderText_Blended(TTF_Font* font, const char* text, SDL_Color colour) {
  if (!font || !text) return nullptr;
  int x = 0;
  const int width = LineWidth(font, text, &x);
  if (width <= 0) {
    SDL_SetError("Text has zero width");
    return nullptr;
  }
  SDL_Surface* s =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, font->height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
  if (!s) return nullptr;
  const Uint32 rgb = static_cast<Uint32>(colour.r) << 16 | static_cast<Uint32>(colour.g) << 8 | colour.b;
  std::vector<unsigned char> coverage(static_cast<size_t>(width) * font->height, 0);
  std::vector<unsigned char> glyph;
  for (const char* c = text; *c; ++c) {
    const int character = static_cast<unsigned char>(*c);
    const Glyph g = Measure(font, character);
    const int gw = g.maxX - g.minX;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&font->info, character, font->scale, font->scale, &x0, &y0, &x1, &y1);
    const int rows = y1 - y0;
    if (gw > 0 && rows > 0) {
      glyph.assign(static_cast<size_t>(gw) * rows, 0);
      stbtt_MakeCodepointBitmap(&font->info, glyph.data(), gw, rows, gw, font->scale, font->scale, character);
      for (int gy = 0; gy < rows; ++gy) {
        // y0 counts from the baseline and is negative above it: ascent 15 and y0 -11 start at row
        // 4.
        const int ty = font->ascent + y0 + gy;
        if (ty < 0 || ty >= font->height) continue;
        for (int gx = 0; gx < gw; ++gx) {
          const int tx = x + g.minX + gx;
          if (tx < 0 || tx >= width) continue;
          unsigned char& cell = coverage[static_cast<size_t>(ty) * width + tx];
          // Glyph boxes may overlap; taking the maximum stops a later glyph's empty pixels from
          // erasing an earlier one.
          cell = std::max(cell, glyph[static_cast<size_t>(gy) * gw + gx]);
        }
      }
    }
    x += g.advance;
  }
  for (int y = 0; y < font->height; ++y) {
    // Rows are found by pitch, which may exceed width * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int i = 0; i < width; ++i)
      row[i] = rgb | static_cast<Uint32>(coverage[static_cast<size_t>(y) * width + i]) << 24;
  }
  return s;
}

}  // extern "C"
