// The platform's own picture readers, which every game's BMP and PNG files go through. Promise:
// a file is refused with a reason, or is a picture of 1 to 4096 pixels a side (with a palette
// when it has 8 bits); a picture written back as a BMP reads again with the same size; nothing
// is read outside the file.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/bmp_header.h"
#include "platform/picture_decode.h"

namespace {

void CheckPicture(SDL_Surface* picture, const std::string& reason) {
  if (picture == nullptr) {
    FUZZ_CHECK(!reason.empty());
    return;
  }
  FUZZ_CHECK(picture->w >= 1 && picture->w <= platform::kMostPictureSide);
  FUZZ_CHECK(picture->h >= 1 && picture->h <= platform::kMostPictureSide);
  if (picture->format->BitsPerPixel == 8) FUZZ_CHECK(picture->format->palette != nullptr);
  const std::vector<uint8_t> written = platform::EncodeBmp(picture);
  std::string again;
  SDL_Surface* reread = platform::DecodeBmp(written.data(), written.size(), &again);
  FUZZ_CHECK(reread != nullptr && reread->w == picture->w && reread->h == picture->h);
  SDL_FreeSurface(reread);
  SDL_FreeSurface(picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly `size` bytes, so that a read past the end is caught.
  const std::vector<uint8_t> bytes(data, data + size);
  std::string reason;
  CheckPicture(platform::DecodeBmp(bytes.data(), bytes.size(), &reason), reason);
  reason.clear();
  CheckPicture(platform::DecodePng(bytes.data(), bytes.size(), &reason), reason);
  return 0;
}
