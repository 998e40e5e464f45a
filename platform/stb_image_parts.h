// The parts of Debian's stb headers the platform uses: PNG reading and writing, TrueType
// rasterising. Their code is compiled once, in stb_image_parts.cpp.
#pragma once

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// Checked before decoding as well; this keeps the decoder itself from ever allocating more.
#define STBI_MAX_DIMENSIONS 4096
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
