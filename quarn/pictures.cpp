// Cutting picture sheets into colour-keyed pieces, and freeing pictures and sounds.
#include "pictures.h"

#include "quarn_game.h"

namespace quarn {

SDL_Surface* CutPiece(SDL_Surface* sheet, int x, int y, int width, int height, KeyColour key) {
  SDL_Surface* piece = SDL_CreateRGBSurface(SDL_SRCCOLORKEY, width, height, kScreenBpp, 0, 0, 0, 0);
  if (!piece) return nullptr;
  if (sheet) {
    SDL_Rect source{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(width),
                    static_cast<Uint16>(height)};
    SDL_BlitSurface(sheet, &source, piece, nullptr);
  }
  const SDL_PixelFormat* format = game.screen ? game.screen->format : piece->format;
  SDL_SetColorKey(piece, SDL_SRCCOLORKEY, SDL_MapRGB(const_cast<SDL_PixelFormat*>(format), key.r, key.g, key.b));
  return piece;
}

SDL_Surface* LoadSheet(const char* file) {
  SDL_RWops* rw = SDL_RWFromFile(file, "rb");
  if (!rw) return nullptr;
  return SDL_LoadBMP_RW(rw, 1);
}

void FreePicture(SDL_Surface*& picture) {
  if (picture) SDL_FreeSurface(picture);
  picture = nullptr;
}

void FreeSound(Mix_Chunk*& sound) {
  if (sound) Mix_FreeChunk(sound);
  sound = nullptr;
}

void FreeGraphics() {
  for (SDL_Surface*& p : game.walls.piece) FreePicture(p);
  for (SDL_Surface*& p : game.pictures.player) FreePicture(p);
  for (SDL_Surface*& p : game.pictures.minotaur) FreePicture(p);
  FreePicture(game.pictures.minimap);
}

void FreeSounds() {
  Sounds& s = game.sounds;
  for (Mix_Chunk** chunk : {&s.tic, &s.tac, &s.zic, &s.zac}) FreeSound(*chunk);
}

}  // namespace quarn
