// The server's own overview, drawn when no local client plays.
#include "morkvale/server_overview.h"

#include <cstdio>

#include "morkvale/client.h"

namespace morkvale {

// Draws one level straight from the server's state, one console cell per map cell, with a camera
// offset kept between calls. The direction shifts the camera first, so the picture already shows
// the move, and the last console row is left for the status line.
void ServerOverview::Frame(const Server& server, const TileTable& tiles, uint8_t direction,
                           Console& console, int screenWidth, int screenHeight) {
  const int cols = console.Columns(screenWidth);
  const int rows = console.Rows(screenHeight);
  if (cols <= 0 || rows <= 0) return;
  const uint8_t d = direction;
  // Directions run clockwise from 0 for up, so a diagonal passes two of these tests: 1 moves the
  // camera up and right.
  if (d == 7 || d == 0 || d == 1) --cameraY_;
  if (d == 1 || d == 2 || d == 3) ++cameraX_;
  if (d == 3 || d == 4 || d == 5) ++cameraY_;
  if (d == 5 || d == 6 || d == 7) --cameraX_;
  for (int i = 0; i < rows - 1; ++i) {
    for (int j = 0; j < cols; ++j) {
      const int mx = j + cameraX_, my = i + cameraY_;
      if (!server.InsideLevel(mx, my, level_)) {
        // Off the level the cell keeps its old glyph and just gets colour 0.
        console.SetForeground(j, i, 0);
        continue;
      }
      const int who = server.Occupant(mx, my, level_);
      if (who != 0) {
        const Character& c = server.CharacterAt(who - 1);
        console.SetForeground(j, i, c.color);
        console.SetGlyph(j, i, c.glyph);
      } else {
        const int tile = server.TileAt(mx, my, level_);
        console.SetForeground(j, i, tiles.color[tile]);
        console.SetGlyph(j, i, tiles.glyph[tile]);
      }
    }
  }
  char status[96];
  std::snprintf(status, sizeof status, "OnLine: %i Npc: %i Lvl: %i", remoteClients_,
                server.CharactersCounted(), level_);
  console.Write(0, rows - 1, status, kStatusColor);
}

}  // namespace morkvale
