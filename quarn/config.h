// The configuration file "quarn.cfg": the number of the chosen language pack.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace quarn {

class LanguageCatalog;

constexpr const char* kConfigFile = "quarn.cfg";
constexpr size_t kMostConfigBytes = 64 * 1024;  // one "lang=N" line, with room for hand edits

// The pack number of the last "lang=" line that names one of `packCount` packs, or -1 when no
// line does. The file is read once, whatever its size; nothing is loaded here.
int ConfiguredPack(std::FILE* file, int packCount);

// The pack to start with: the one "quarn.cfg" names, else 0 (also without the file). A file that
// is there but cannot be read (not a regular file, too large) also gives 0, and says why in
// `problem` when given.
int StartingPack(const LanguageCatalog& catalog, std::string* problem = nullptr);
// Writes "lang=<current pack>\r\n" in place of the old file; false (the old file kept whole) when
// it cannot be written, with `reason` when given. The game goes on either way.
bool WriteConfig(const LanguageCatalog& catalog, std::string* reason = nullptr);

}  // namespace quarn
