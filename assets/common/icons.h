// The games' desktop icons: a small picture of each game for menus and launchers.
#pragma once

#include <string>

#include "assets/common/image.h"

namespace assets {

// Sizes of the icons written, in pixels (square).
constexpr int kIconSizes[] = {32, 48, 64, 128, 256};
// The window's icon in each game's data directory: the 32-pixel icon as a 24-bit BMP, its
// transparent pixels magenta (the colour key the games set).
constexpr const char* kWindowIconFile = "icon.bmp";
constexpr Rgb kWindowIconKey{255, 0, 255};

// Draws a game's icon ("quarn", "brenvik" or "morkvale") at the given size; empty for other names.
// The pixel art is only ever scaled by a whole factor, so it stays crisp: a size that is not a
// multiple of the drawing's grid gets the largest whole scale that fits, centred on transparency.
Image DrawIcon(const std::string& game, int size);
// Writes <dir>/<size>x<size>/<game>.png for every game and size; false when a file cannot be written.
bool WriteIcons(const std::string& dir);
// Writes the game's window icon into its data directory `dir`.
bool WriteWindowIcon(const std::string& game, const std::string& dir);

}  // namespace assets
