// Writes any SDL surface (8, 16 or 32 bits) as a 24-bit PNG with libpng: captured frames and test pictures.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/frame_rgb.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Kept apart from the fopen so that nothing the longjmp of a libpng error could clobber lives here.
bool WriteRows(FILE* file, int width, int height, const std::vector<png_byte>& rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_byte*>(&rgb[static_cast<size_t>(y) * width * 3]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(SDL_Surface* surface, const std::string& path) {
  std::vector<png_byte> rgb;
  if (!FrameRgb(surface, &rgb)) return false;

  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = WriteRows(file, surface->w, surface->h, rgb);
  return std::fclose(file) == 0 && written;
}

}  // namespace platform
