// The drawing helpers every screen uses: TrueType text, single pixels, pieces and frame boxes.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

namespace quarn {

constexpr int kFrameTile = 16;  // side of a DrawFrame tile

// Where the screens draw: the display, the game's font and the frame box's tiles. A null display
// or font draws nothing.
struct Canvas {
  SDL_Surface* screen;
  TTF_Font* font;
  SDL_Surface* const* frameTiles;  // kFramePieces tiles
};

// Renders `text` with the game's font and blits it to the display at (x, y); nothing for a null
// text or font.
void DrawText(const Canvas& canvas, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b);
// The usual way of drawing a text: black one pixel right of and below (x, y), then in colour.
void DrawShadowedText(const Canvas& canvas, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b);

// For texts over the game's picture: a dark one-pixel outline all round, then the text in colour,
// so that it reads on every wall set and over the logo.
void DrawOutlinedText(const Canvas& canvas, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b);
// The width in pixels of `text` in the game's font (0 without a font).
int TextWidth(const Canvas& canvas, const char* text);
// An outlined text centred on the screen's width at y; nothing for an empty text (a pack
// without it).
void DrawCentredOutlinedText(const Canvas& canvas, const char* text, int y, Uint8 r, Uint8 g, Uint8 b);

// Writes one pixel in the surface's format (1 to 4 bytes per pixel); points outside are skipped.
// The caller locks the surface where that is needed.
void PutPixel(SDL_Surface* surface, int x, int y, Uint8 r, Uint8 g, Uint8 b);

// Blits a whole piece to the display with its top left at (x, y); a null piece draws nothing.
void DrawPiece(const Canvas& canvas, SDL_Surface* piece, int x, int y);

// A box of frame tiles at (x, y), `width` x `height` tiles: corners 0 2 6 8, edges 1 3 5 7,
// middle 4.
void DrawFrame(const Canvas& canvas, int x, int y, int width, int height);

}  // namespace quarn
