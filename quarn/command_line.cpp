// The program's own command-line words: "-fullscreen" and the level dump "-dumplevels K [-seed S]".
#include "quarn/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quarn {

namespace {

bool ReadNumber(const char* text, unsigned long limit, unsigned long* value) {
  // The first character must be a digit because strtoul also takes leading spaces and a sign, and
  // would turn "-1" into a huge value.
  if (!text || *text < '0' || *text > '9') return false;
  char* end = nullptr;
  // strtoul sets errno on overflow but never clears it, so an older error would refuse a good
  // number.
  errno = 0;
  *value = std::strtoul(text, &end, 10);
  return errno == 0 && *end == '\0' && *value <= limit;
}

}  // namespace

bool WantsFullscreen(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) {
    if (argv[i] && std::strcmp(argv[i], "-fullscreen") == 0) return true;
  }
  return false;
}

DumpRequest ParseDumpRequest(int argc, char** argv) {
  DumpRequest request;
  bool countOk = false;
  // The seed is optional, so without "-seed" this stays true and the count alone decides.
  bool seedOk = true;
  for (int i = 1; i < argc; ++i) {
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    unsigned long value = 0;
    if (std::strcmp(argv[i], "-dumplevels") == 0) {
      request.requested = true;
      countOk = ReadNumber(next, kMostDumpedLevels, &value);
      request.levels = static_cast<int>(value);
      // The next word is used up even when refused: "-dumplevels -seed 5" reads "-seed" as the
      // count and ends invalid.
      ++i;
    } else if (std::strcmp(argv[i], "-seed") == 0) {
      seedOk = ReadNumber(next, kLargestSeed, &value);
      request.seed = static_cast<unsigned>(value);
      request.seeded = seedOk;
      ++i;
    }
  }
  request.valid = request.requested && countOk && seedOk;
  return request;
}

}  // namespace quarn
