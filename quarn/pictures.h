// Cutting picture sheets into colour-keyed pieces, and freeing pictures and sounds.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

namespace quarn {

struct KeyColour {
  Uint8 r, g, b;
};
constexpr KeyColour kMagentaKey{255, 0, 255};

// A new 16-bit piece holding the sheet's rectangle, with `key` transparent (mapped in the
// display's format, or the piece's own when no display is open). Null if it cannot be made.
SDL_Surface* CutPiece(SDL_Surface* sheet, int x, int y, int width, int height, KeyColour key);

// Loads a BMP sheet; null when the file is missing or unreadable.
SDL_Surface* LoadSheet(const char* file);

// Frees and forgets, so a freed picture or sound can never be used again.
void FreePicture(SDL_Surface*& picture);
void FreeSound(Mix_Chunk*& sound);

// Frees every picture and sound of the game (pieces, wall set, minimap, step sounds).
void FreeGraphics();
void FreeSounds();

}  // namespace quarn
