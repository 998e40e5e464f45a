// Loading and cutting picture sheets into colour-keyed pieces, loading sounds, and freeing both.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

namespace quarn {

struct QuarnGame;

struct KeyColour {
  Uint8 r, g, b;
};
constexpr KeyColour kMagentaKey{255, 0, 255};
constexpr KeyColour kWhiteKey{255, 255, 255};

// A new 16-bit piece holding the sheet's rectangle, with `key` transparent (mapped in the
// display's format, or the piece's own when no display is open). Null if it cannot be made.
SDL_Surface* CutPiece(QuarnGame& game, SDL_Surface* sheet, int x, int y, int width, int height, KeyColour key);

// Loads a BMP sheet; null when the file is missing or unreadable.
SDL_Surface* LoadSheet(const char* file);
// Loads a WAV sound; null when the file is missing, unreadable or the mixer is closed.
Mix_Chunk* LoadSound(const char* file);

// Frees and forgets, so a freed picture or sound can never be used again.
void FreePicture(SDL_Surface*& picture);
void FreeSound(Mix_Chunk*& sound);

// Loads every sheet of "media" and cuts it into its pieces. A sheet that cannot be loaded leaves
// its pieces absent, except the single-piece sheets, which become black pieces of their size.
void LoadGraphics(QuarnGame& game);
// Loads the sound effects of "media"; one that cannot be loaded plays as silence.
void LoadSounds(QuarnGame& game);

// Frees every picture and sound of the game (pieces, wall set, minimap, sound effects).
void FreeGraphics(QuarnGame& game);
void FreeSounds(QuarnGame& game);

}  // namespace quarn
