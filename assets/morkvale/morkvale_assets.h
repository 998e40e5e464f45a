// The parts of morkvale's data generator: the console font and the level map.
#pragma once

#include <string>

namespace assets {
namespace morkvale {

// Writes the 128 x 128 8-bit font picture (16 x 16 glyphs of 8 x 8).
bool WriteFont(const std::string& path);
// Writes the level map; false if its rooms are not all reachable from the player's start.
bool WriteDungeon(const std::string& path);

}  // namespace morkvale
}  // namespace assets
