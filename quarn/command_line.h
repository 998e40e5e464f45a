// The program's own command-line words: "-fullscreen" and the level dump "-dumplevels K [-seed S]".
#pragma once

namespace quarn {

// The ranges of the dump's numbers: the count of levels and the generator's seed.
constexpr long long kMostDumpedLevels = 100000;
constexpr long long kLargestSeed = 0xFFFFFFFFll;

// Whether any argument, the program name included, is exactly "-fullscreen".
bool WantsFullscreen(int argc, char** argv);

struct DumpRequest {
  bool requested = false;  // "-dumplevels" is present
  bool valid = false;      // its count (and seed, if given) are numbers
  int levels = 0;
  unsigned seed = 1;
  bool seeded = false;     // "-seed S" is present with a valid number: play starts from it too
};
DumpRequest ParseDumpRequest(int argc, char** argv);

}  // namespace quarn
