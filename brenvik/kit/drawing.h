// Drawing and frame timing shared by the shell and the card duels: bitmap text, blits, the menu
// cursor and the end of a frame.
#pragma once

#include <SDL/SDL.h>

namespace brenvik {

// Text with an 8x8 font strip: character i at (x + 8i, y); the at sign is never drawn but
// keeps its step (kept on purpose: texts use it as a gap filler).
void DrawFontText(SDL_Surface* screen, SDL_Surface* font, int x, int y, const char* text);

// Flips and waits until frameMs have passed since frameStart: at most about 2 ms late, never early.
void FlipAndWaitFrame(SDL_Surface* screen, Uint32 frameStart, Uint32 frameMs);

// End of a screen-loop frame: flip, wait until *last + frameMs, then *last = now.
void FlipAndPace(SDL_Surface* screen, Uint32* last, Uint32 frameMs);

// Blits the whole of src at (x, y).
void BlitAt(SDL_Surface* src, SDL_Surface* dst, int x, int y);
// Blits the region (sx, sy, w, h) of src at (x, y).
void BlitPart(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y);

// The menu cursor: the lower-right hand of the cursor picture.
void DrawCursorHand(SDL_Surface* screen, SDL_Surface* cursorImage, int x, int y);

// Frame times of the screens.
constexpr Uint32 kMenuFrameMs = 17;
constexpr Uint32 kWorldFrameMs = 80;
constexpr Uint32 kTalkFrameMs = 30;

}  // namespace brenvik
