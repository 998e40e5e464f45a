// The keyboard table and the names used by input scripts.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// The pad button a key plays under the options' key mode and the player's table, or -1 when it
// stays a key.
int ButtonForKey(const Options& options, SDLKey key);
bool KeyFromName(const std::string& name, SDLKey* key);
bool ButtonFromName(const std::string& name, int* button);

}  // namespace platform
