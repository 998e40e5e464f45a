// The games' desktop icons: a small picture of each game for menus and launchers.
#pragma once

#include <string>

#include "assets/common/image.h"

namespace assets {

// Sizes of the icons written, in pixels (square).
constexpr int kIconSizes[] = {32, 64};

// Draws a game's icon ("quarn", "brenvik" or "morkvale") at the given size; empty for other names.
Image DrawIcon(const std::string& game, int size);
// Writes <dir>/<size>x<size>/<game>.png for every game and size; false when a file cannot be written.
bool WriteIcons(const std::string& dir);

}  // namespace assets
