// A game's start on a PC: its command line, help text, data directory, the player's files and keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct Program {
  std::string name;                    // "quarn": its directories, its messages, the window title
  KeyMode keys = KeyMode::FullPad;
  std::vector<std::string> dataFiles;  // what a data directory must hold to be this game's
  std::string options;                 // the help lines of the game's own options ("" : none)
  std::string controls;                // the help lines about its controls
};

// Reads the desktop options, prints the help for "-h" or "--help", finds the data directory and
// makes it the working directory, sets where the player's files go (paths.h), reads the player's
// keys.cfg and configures the layer. Returns the status to end with at once (0 after the help;
// 1, with one line on stderr naming the path, when the data or keys.cfg cannot be used), or
// nothing when the game goes on. On the handheld only the options are read.
std::optional<int> SetUp(int argc, char** argv, const Program& program);

}  // namespace platform
