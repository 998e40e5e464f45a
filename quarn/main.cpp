// quarn, the maze game: the desktop options, then the game itself.
#include "platform/platform.h"
#include "quarn/startup.h"

int main(int argc, char** argv) {
  platform::Options defaults;
  defaults.keys = platform::KeyMode::FullPad;
  platform::Configure(platform::ParseOptions(argc, argv, defaults));
  return quarn::RunQuarn(argc, argv);
}
