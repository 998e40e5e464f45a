// morkvale: the turn-based dungeon game, a game server and its client in one process.
#include <cstdio>

#include "morkvale/main_loop.h"
#include "platform/program.h"

namespace {

constexpr const char* kControls =
    "  arrows, keypad 8 4 2 6   walk; menu up and down\n"
    "  keypad 7 1 3 9           walk diagonally\n"
    "  Return                   open the main menu (START)\n"
    "  Z or Space               choose a menu item\n"
    "  Escape                   leave\n";

}  // namespace

int main(int argc, char** argv) {
  const platform::Program program{"morkvale",
                                  platform::KeyMode::FullPad,
                                  {"client/client.cfg", "client/palette.cfg", "data/tiledata.cfg", "data/maptest.map", "font/font.bmp"},
                                  "",
                                  kControls,
                                  {}};
  if (const auto status = platform::SetUp(argc, argv, program)) return *status;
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
