// quarn's picture sheets ("media/*.bmp"), through the loader the game uses. Promise: a sheet is
// refused or is a picture of 1 to 4096 pixels a side; when it holds the player's twenty pieces
// they are cut at their size, and nothing is read outside it.
#include "fuzz/fuzz_check.h"
#include "quarn/pictures.h"

namespace {
constexpr int kPieceW = 32, kPieceH = 48, kPerRow = 5, kPieces = 20;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InScratchDir inScratch("quarn_picture");
  FUZZ_CHECK(fuzz::WriteFile("media/teseo.bmp", data, size));
  std::string reason;
  SDL_Surface* sheet = quarn::LoadSheet("media/teseo.bmp", &reason);
  if (sheet == nullptr) {
    FUZZ_CHECK(!reason.empty());
    return 0;
  }
  FUZZ_CHECK(sheet->w >= 1 && sheet->w <= 4096 && sheet->h >= 1 && sheet->h <= 4096);
  if (quarn::SheetHolds(sheet, kPieceW * kPerRow, kPieceH * (kPieces / kPerRow))) {
    // No display is open: the pieces are cut in their own format.
    for (int k = 0; k < kPieces; ++k) {
      SDL_Surface* piece = quarn::CutPiece(nullptr, sheet, kPieceW * (k % kPerRow), kPieceH * (k / kPerRow), kPieceW,
                                           kPieceH, quarn::kMagentaKey);
      FUZZ_CHECK(piece != nullptr && piece->w == kPieceW && piece->h == kPieceH);
      quarn::FreePicture(piece);
    }
  }
  quarn::FreePicture(sheet);
  return 0;
}
