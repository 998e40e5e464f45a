// Decoding and encoding the games' picture files with our own readers, the same on every target
// (the browser's SDL has no stream reading and decodes pictures only to 32 bits).
#pragma once

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A BMP file's picture as SDL's own reader makes it: 1-, 4- and 8-bit pictures as an 8-bit
// surface with the file's palette, 24- and 32-bit ones with the file's byte order (blue first).
// Uncompressed pictures only. Null with `reason` when the file cannot be decoded.
SDL_Surface* DecodeBmp(const uint8_t* bytes, size_t size, std::string* reason);

// A PNG picture of at most kMostPictureSide pixels a side: a 24-bit surface (red first in
// memory), or 32 bits with an alpha channel when the file has transparency. Null with `reason`.
SDL_Surface* DecodePng(const uint8_t* bytes, size_t size, std::string* reason);

// The surface as an uncompressed 24-bit BMP file, byte for byte as SDL writes one (channels
// taken without widening their low bits). Empty when the surface cannot be read.
std::vector<uint8_t> EncodeBmp(SDL_Surface* surface);

}  // namespace platform
