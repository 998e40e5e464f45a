// brenvik's save.dat, loaded through the option menu's LoadGame. Promise: a load either fails
// and leaves the player record as it was, or gives a record the game can produce (map 100..106,
// column and row 0..9, a facing letter, a deck flag of 0 or 1, finite money, a cell the player can stand on) with that map built.
#include <cmath>
#include <cstring>

#include "brenvik/game.h"
#include "brenvik/save_record.h"
#include "brenvik/tile_rules.h"
#include "fuzz/fuzz_check.h"

using namespace brenvik;  // the game under test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InScratchDir inScratch("brenvik_save_game");
  FUZZ_CHECK(fuzz::WriteFile(kSaveFileName, data, size));
  brenvik::Game game;
  game.Player() = SaveState{3, 4, 100, 'd', 0, 10.0};
  const SaveState before = game.Player();
  if (!game.SaveFile().Load(game.World())) {
    FUZZ_CHECK(std::memcmp(&game.Player(), &before, sizeof before) == 0);
    return 0;
  }
  const SaveState& s = game.Player();
  FUZZ_CHECK(s.mapNumber >= 100 && s.mapNumber <= 106);
  FUZZ_CHECK(s.playerX >= 0 && s.playerX <= 9 && s.playerY >= 0 && s.playerY <= 9);
  FUZZ_CHECK(std::strchr("lrud", s.facing) != nullptr && s.facing != '\0');
  FUZZ_CHECK(s.ownsDeck <= 1 && std::isfinite(s.money));
  FUZZ_CHECK(game.World().CurrentMap() == s.mapNumber);
  FUZZ_CHECK(brenvik::CanStand(s.mapNumber, s.playerX, s.playerY));
  return 0;
}
