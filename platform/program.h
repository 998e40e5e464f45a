// A game's start on a PC: its command line, help text, data directory, the player's files and keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// A word of the game's own command line, checked at start-up like the desktop options.
struct OwnOption {
  std::string word;   // "-seed"
  std::string value;  // the name of the value that follows it ("S"); "" : the word stands alone
  // The value's range when it is a number; both 0: any text.
  long long lowest = 0;
  long long highest = 0;
  // The value may be left out ("-host" alone): a following word that starts with a dash is the
  // next option, not this one's value.
  bool optionalValue = false;
};

struct Program {
  std::string name;                    // "quarn": its directories, its messages, the window title
  KeyMode keys = KeyMode::FullPad;
  std::vector<std::string> dataFiles;  // what a data directory must hold to be this game's
  std::string options;                 // the help lines of the game's own options ("" : none)
  std::string controls;                // the help lines about its controls
  std::vector<OwnOption> ownOptions;   // the words of `options`, to accept them on the command line
  // Data files that hold the player's settings (a build-tree run saves them in place): a recording's
  // data hash leaves them out, since they change how the game looks, not how it plays.
  std::vector<std::string> settingFiles;
};

// The one line refusing the first word of the command line that is not an option of `program` or
// whose value is missing or out of its range; "" when every word is accepted. A long option may be
// written with one dash or two ("-fullscreen", "--fullscreen").
std::string RefusedWord(int argc, char** argv, const Program& program);

// Refuses a command line RefusedWord refuses (the line on stderr, status 2), prints the version for
// "--version" and the help for "-h" or "--help" (status 0), finds the data directory and
// makes it the working directory, sets where the player's files go (paths.h), reads the player's
// keys.cfg and configures the layer. Returns the status to end with at once (0 after the help;
// 2 for a refused command line;
// 1, with one line on stderr naming the path, when the data or keys.cfg cannot be used), or
// nothing when the game goes on. On the handheld only the options are read.
std::optional<int> SetUp(int argc, char** argv, const Program& program);

}  // namespace platform
