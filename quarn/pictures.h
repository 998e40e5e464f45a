// Loading and cutting picture sheets into colour-keyed pieces, loading sounds, and freeing both.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstddef>
#include <string>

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

// The most a picture or sound file may hold: several times the largest the game uses.
constexpr size_t kMostPictureBytes = 4 * 1024 * 1024;
constexpr size_t kMostSoundBytes = 2 * 1024 * 1024;

// Loads a BMP sheet; null, with the reason when asked, when the file is missing, not a regular
// file, too large, or a picture whose headers do not agree with the file (checked before decoding).
SDL_Surface* LoadSheet(const char* file, std::string* reason = nullptr);
// Whether the sheet is at least width x height pixels; else false with the reason when asked.
bool SheetHolds(const SDL_Surface* sheet, int width, int height, std::string* reason = nullptr);
// Why the WAV file in `bytes` is not one the game plays ("" when it is): the game's sounds are
// uncompressed 8- or 16-bit PCM, mono or stereo, at 8000 to 48000 Hz, with every chunk inside the
// file.
std::string WavHeaderProblem(const std::string& bytes);
// Loads a WAV sound; null, with the reason when asked, when the file cannot be read, its headers
// are not those of a sound the game plays, it cannot be decoded or the mixer is closed.
Mix_Chunk* LoadSound(const char* file, std::string* reason = nullptr);
// Whether the audio device is open (without it every sound is silence).
bool MixerOpen();

// Frees and forgets, so a freed picture or sound can never be used again.
void FreePicture(SDL_Surface*& picture);
void FreeSound(Mix_Chunk*& sound);

// Loads every sheet of "media" and cuts it into its pieces. Returns "" when all are in place, or
// "<file>: <reason>" for the first that cannot be read or does not hold its pieces: the game
// cannot be played without it.
std::string LoadGraphics(QuarnGame& game);
// Loads the sound effects of "media". Returns "" or "<file>: <reason>" for the first that cannot
// be loaded while the mixer is open; without a mixer the game is silent and that is no failure.
std::string LoadSounds(QuarnGame& game);

// Frees every picture and sound of the game (pieces, wall set, minimap, sound effects).
void FreeGraphics(QuarnGame& game);
void FreeSounds(QuarnGame& game);

}  // namespace quarn
