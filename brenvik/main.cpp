// brenvik, the card game: entry point.
#include "brenvik/game.h"
#include "platform/program.h"

namespace {

constexpr const char* kControls =
    "  arrows         walk while held; move a cursor or a choice\n"
    "  Space          talk, select, answer, close a message\n"
    "  Return         open the in-game menu; close; go on\n"
    "  S              save a screenshot (screenN.bmp)\n"
    "  D, R, E        print the position; reload the map; open the map editor\n"
    "  duels          Up and Down choose a category, Space plays it\n"
    "  Escape         leave (in the world after \"Do you really want to quit?\")\n";

}  // namespace

int main(int argc, char** argv) {
  const platform::Program program{"brenvik", platform::KeyMode::ArrowsOnly, {"gfx/cards/a1.png"}, "", kControls, {}, {}};
  if (const auto status = platform::SetUp(argc, argv, program)) return *status;
  brenvik::Game game;
  switch (game.Init()) {
    case brenvik::InitResult::NoDisplay: return 0;
    case brenvik::InitResult::BadPicture: return 1;
    case brenvik::InitResult::Ok: break;
  }
  game.ShowSplash();
  while (game.TitleMenu()) {
    game.RunWorld();
    if (game.EndRequested()) break;  // closed on a PC: the program ends, not the game
  }
  return 0;
}
