// The pictures built into the program: PNG bytes by name (the asset generator writes the table),
// and their decoding into surfaces.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>

namespace brenvik {

struct EmbeddedPng {
  const char* name;
  const unsigned char* bytes;
  size_t size;
};

extern const EmbeddedPng kEmbeddedImages[];
extern const size_t kEmbeddedImageCount;

// The table entry of that name, or null.
const EmbeddedPng* FindEmbedded(const char* name);

// Decodes a PNG held in memory (the platform's picture reader). On failure writes one line
// naming the picture on standard error and returns null.
SDL_Surface* DecodeEmbedded(const char* name, const unsigned char* bytes, size_t size);
// Looks the picture up by name and decodes it; null (with the message) when absent or broken.
SDL_Surface* DecodeEmbedded(const char* name);

// The two colour keys of the game's pictures.
enum class PictureKey { None, Teal, Magenta };
// Colour key with run-length acceleration, as every keyed picture of the game uses; None leaves
// the picture opaque. A null surface is left alone.
void ApplyKey(SDL_Surface* surface, PictureKey key);

}  // namespace brenvik
