// One frame of the dungeon game: input, menu or world turn, client view; and showing the frame.
#pragma once

namespace morkvale {

void Gameprocess();
void Render();

}  // namespace morkvale
