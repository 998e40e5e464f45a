// morkvale: the turn-based dungeon game, a game server and its client in one process.
#include <cstdio>
#include <memory>

#include "morkvale/main_loop.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::Options defaults;
  defaults.keys = platform::KeyMode::FullPad;
  platform::Configure(platform::ParseOptions(argc, argv, defaults));
  morkvale::Game game;
  if (!game.Start()) {
    // Back to the console's menu all the same: on the handheld a program that just ends leaves
    // the screen dead. The message naming the cause is already on stderr.
    game.ShutDown();
    return 1;
  }
  game.Run();
  if (!game.ShutDown()) {
    std::fprintf(stderr, "morkvale: cannot start the console's menu program\n");
    return 1;
  }
  return 0;
}
