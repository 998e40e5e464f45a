// brenvik, the card game: entry point.
#include <cstdlib>
#include <ctime>

#include "brenvik/ccg_game.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::Options defaults;
  defaults.keys = platform::KeyMode::ArrowsOnly;
  platform::Configure(platform::ParseOptions(argc, argv, defaults));
  CCGGame game;
  switch (game.Init()) {
    case InitResult::NoDisplay: return 0;
    case InitResult::BadPicture: return 1;
    case InitResult::Ok: break;
  }
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  game.ShowSplash();
  while (game.TitleMenu()) game.RunWorld();
  return 0;
}
