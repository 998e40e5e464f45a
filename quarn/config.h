// The configuration file "quarn.cfg": the number of the chosen language pack.
#pragma once

#include <cstdio>

namespace quarn {

class LanguageCatalog;

constexpr const char* kConfigFile = "quarn.cfg";

// The pack number of the last "lang=" line that names one of `packCount` packs, or -1 when no
// line does. The file is read once, whatever its size; nothing is loaded here.
int ConfiguredPack(std::FILE* file, int packCount);

// The pack to start with: the one "quarn.cfg" names, else 0 (also without the file).
int StartingPack(const LanguageCatalog& catalog);
// Writes "lang=<current pack>\r\n" in place of the old file; false (the old file kept whole) when
// it cannot be written. The game goes on either way.
bool WriteConfig(const LanguageCatalog& catalog);

}  // namespace quarn
