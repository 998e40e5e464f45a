// Loading and cutting picture sheets into colour-keyed pieces, loading sounds, and freeing both.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarn {

constexpr int kPieceBpp = 16;  // every piece is cut in the display's depth

constexpr int kWallPieces = 18;       // 0..15 walls by WallMask, 16 exit door, 17 floor
constexpr int kExitDoorPiece = 16;
constexpr int kFloorPiece = 17;
constexpr int kWalkerPieces = 20;     // direction * 5 + frame

// The wall sets: the pieces of the level's set, null where the set is absent or failed to load.
struct WallSet {
  SDL_Surface* piece[kWallPieces] = {};
  int32_t count = 0;   // sets found at start-up
  int32_t number = 0;  // set of the current level, 0 when none could be chosen
};

constexpr int kGlowPieces = 3;
constexpr int kObjectPieces = 4;      // 0 key, 1 paper map, 2 diamond, 3 big diamond
constexpr int kIconPieces = 6;        // key lying/carried, map missing/carried, treasure lying/taken
constexpr int kHeartPieces = 3;
constexpr int kTreasurePieces = 20;   // treasure id t uses piece t - 1
constexpr int kFramePieces = 9;       // corners, edges and middle of a DrawFrame box

// Pictures cut at start-up; every entry is null until loaded (a null piece draws nothing).
struct Pictures {
  SDL_Surface* logoBlock = nullptr;
  SDL_Surface* silverLogo = nullptr;
  SDL_Surface* menuBack = nullptr;
  SDL_Surface* glow[kGlowPieces] = {};
  SDL_Surface* status = nullptr;
  SDL_Surface* objects[kObjectPieces] = {};
  SDL_Surface* icons[kIconPieces] = {};
  SDL_Surface* heart[kHeartPieces] = {};
  SDL_Surface* player[kWalkerPieces] = {};
  SDL_Surface* minotaur[kWalkerPieces] = {};
  SDL_Surface* treasures[kTreasurePieces] = {};
  SDL_Surface* treasureIcons[kTreasurePieces] = {};
  SDL_Surface* frame[kFramePieces] = {};
  SDL_Surface* minimap = nullptr;  // rebuilt by every level, over minimapPixels
  // The minimap's pixels, kept from level to level: only a level larger than any before allocates.
  std::vector<Uint16> minimapPixels;
};

// Sound effects; null plays as silence.
struct Sounds {
  Mix_Chunk* tic = nullptr;
  Mix_Chunk* tac = nullptr;
  Mix_Chunk* zic = nullptr;
  Mix_Chunk* zac = nullptr;
  Mix_Chunk* key = nullptr;
  Mix_Chunk* exit = nullptr;
  Mix_Chunk* heart = nullptr;
  Mix_Chunk* diamondLittle = nullptr;
  Mix_Chunk* diamondBig = nullptr;
  Mix_Chunk* paper = nullptr;
  Mix_Chunk* money = nullptr;
  Mix_Chunk* roar = nullptr;
  Mix_Chunk* gong = nullptr;
};

struct KeyColour {
  Uint8 r, g, b;
};
constexpr KeyColour kMagentaKey{255, 0, 255};
constexpr KeyColour kWhiteKey{255, 255, 255};

// A new 16-bit piece holding the sheet's rectangle, with `key` transparent (mapped in the
// display's format, or the piece's own when no display is open). Null if it cannot be made.
SDL_Surface* CutPiece(const SDL_Surface* screen, SDL_Surface* sheet, int x, int y, int width, int height,
                      KeyColour key);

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
std::string LoadGraphics(Pictures& pictures, const SDL_Surface* screen);
// Loads the sound effects of "media". Returns "" or "<file>: <reason>" for the first that cannot
// be loaded while the mixer is open; without a mixer the game is silent and that is no failure.
std::string LoadSounds(Sounds& sounds);

// Frees every picture and sound of the game (pieces, wall set, minimap, sound effects).
void FreeGraphics(Pictures& pictures, WallSet& walls);
void FreeSounds(Sounds& sounds);

}  // namespace quarn
