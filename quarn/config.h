// The configuration file "quarn.cfg": the number of the chosen language pack.
#pragma once

namespace quarn {

constexpr const char* kConfigFile = "quarn.cfg";

// Loads the pack named by a "lang=" line, if any; a missing file changes nothing.
void ReadConfig();
// Writes "lang=<current pack>\r\n"; a file that cannot be written is skipped silently.
void WriteConfig();

}  // namespace quarn
