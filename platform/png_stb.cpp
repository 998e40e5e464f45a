// Writes any SDL surface as a 24-bit PNG with stb_image_write, where libpng is not to be had (the
// browser): the same pixels as png.cpp writes.
#include <cstdio>
#include <vector>

#include "platform/frame_rgb.h"
#include "platform/platform.h"
#include "platform/stb_image_parts.h"

namespace platform {

bool WritePng(SDL_Surface* surface, const std::string& path) {
  std::vector<uint8_t> rgb;
  if (!FrameRgb(surface, &rgb)) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  auto write = [](void* context, void* data, int size) {
    std::fwrite(data, 1, static_cast<size_t>(size), static_cast<FILE*>(context));
  };
  const bool written = stbi_write_png_to_func(write, file, surface->w, surface->h, 3, rgb.data(), surface->w * 3) != 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace platform
