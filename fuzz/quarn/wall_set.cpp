// A wall set "media/wall_N.bmp": counted, loaded and cut into its 18 pieces. Promise: each piece
// is absent or exactly its size (32 x 48, the floor 32 x 15).
#include "fuzz/fuzz_check.h"
#include "platform/random_source.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InScratchDir inScratch("quarn_wall_set");
  FUZZ_CHECK(fuzz::WriteFile(quarn::WallSetFile(1), data, size));
  quarn::WallSet walls;
  platform::RandomSource random;
  walls.count = quarn::CountWallSets();
  FUZZ_CHECK(walls.count == 1);
  quarn::LoadWallSet(walls, nullptr, random);  // no display: the pieces keep their own format
  FUZZ_CHECK(walls.number == 1);
  for (int i = 0; i < quarn::kWallPieces; ++i) {
    const SDL_Surface* piece = walls.piece[i];
    if (piece == nullptr) continue;
    FUZZ_CHECK(piece->w == 32 && piece->h == (i == quarn::kFloorPiece ? 15 : 48));
  }
  for (SDL_Surface*& piece : walls.piece) quarn::FreePicture(piece);
  return 0;
}
