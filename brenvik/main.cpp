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
    "  Escape         \"Do you really want to quit?\" on every screen; Yes, or a second Escape,\n"
    "                 ends the program\n";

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
  // Yes to the quit question of Escape or the close button, on any screen of a PC, ends the
  // program here: every screen has left, and the game's parts close in order.
  while (!game.EndRequested() && game.TitleMenu()) game.RunWorld();
  return 0;
}
