// Decoding of the pictures built into the program.
#include "brenvik/kit/embedded_images.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/picture_decode.h"

namespace brenvik {

const EmbeddedPng* FindEmbedded(const char* name) {
  for (size_t i = 0; i < kEmbeddedImageCount; ++i) {
    // The match is exact, including case; of two entries with the same name the first wins.
    if (std::strcmp(kEmbeddedImages[i].name, name) == 0) return &kEmbeddedImages[i];
  }
  return nullptr;
}

SDL_Surface* DecodeEmbedded(const char* name, const unsigned char* bytes, size_t size) {
  SDL_Surface* surface = nullptr;
  std::string reason;
  // Null or empty input skips the decoder and ends in the same message and null result as a broken
  // picture.
  if (bytes != nullptr && size > 0) surface = platform::DecodePng(bytes, size, &reason);
  if (surface == nullptr) {
    std::fprintf(stderr, "brenvik: the built-in picture \"%s\" could not be decoded\n", name);
  }
  return surface;
}

SDL_Surface* DecodeEmbedded(const char* name) {
  const EmbeddedPng* png = FindEmbedded(name);
  // Null bytes send an absent name down the failure path above, so both cases are reported alike.
  if (png == nullptr) return DecodeEmbedded(name, nullptr, 0);
  return DecodeEmbedded(name, png->bytes, png->size);
}

void ApplyKey(SDL_Surface* surface, PictureKey key) {
  if (surface == nullptr || key == PictureKey::None) return;
  const bool teal = key == PictureKey::Teal;
  // SDL keeps the key as a pixel value, so the colour is mapped through this surface's own format.
  const Uint32 colour = teal ? SDL_MapRGB(surface->format, 71, 108, 108) : SDL_MapRGB(surface->format, 255, 0, 255);
  SDL_SetColorKey(surface, SDL_SRCCOLORKEY | SDL_RLEACCEL, colour);
}

}  // namespace brenvik
