// quarn, the maze game: the desktop start (options, data, the player's files), then the game itself.
#include "platform/program.h"
#include "quarn/command_line.h"
#include "quarn/startup.h"

namespace {

// Describes the program to the platform layer, lets that layer set up first, and enters the game
// only when the setup has not already ended the run with a status.
constexpr const char* kOwnOptions =
    "  -dumplevels K [-seed S]  print the first K levels a seed grows, without a window\n";

constexpr const char* kControls =
    "  arrows, keypad 8 4 2 6   walk; menu cursor and language; name letters\n"
    "  keypad 7 1 3 9           walk\n"
    "  Return                   pause and resume; confirm on the other screens (START)\n"
    "  Backspace                leave a paused game (SELECT)\n"
    "  Z, Space, X, C           confirm\n"
    "  V                        confirm; the minimap while held, once the map is carried\n"
    "  + or =, and -            sound volume (keypad + and - too)\n"
    "  Escape                   leave\n";

}  // namespace

int main(int argc, char** argv) {
  // The K and S in these option rows are the letters the kOwnOptions text uses, so change them
  // together.
  const platform::Program program{
      "quarn", platform::KeyMode::FullPad, {"lang", "media/pixantiqua.ttf", "media/wall_1.bmp"}, kOwnOptions, kControls,
      {{"-dumplevels", "K", 0, quarn::kMostDumpedLevels}, {"-seed", "S", 0, quarn::kLargestSeed}},
      {}};
  // A status that is present ends the program and becomes its exit code; RunQuarn is reached only
  // when SetUp returns none.
  if (const auto status = platform::SetUp(argc, argv, program)) return *status;
  return quarn::RunQuarn(argc, argv);
}
