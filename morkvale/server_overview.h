// The server's own overview: the whole level as the server holds it, moved about with the pad,
// drawn instead of a client's view when no local client plays.
#pragma once

#include <cstdint>

#include "morkvale/console.h"
#include "morkvale/server.h"
#include "morkvale/tile_table.h"

namespace morkvale {

class ServerOverview {
 public:
  // Moves the overview by the pad's direction (no limit), then draws it and its status line.
  void Frame(const Server& server, const TileTable& tiles, uint8_t direction, Console& console,
             int screenWidth, int screenHeight);
  int CameraX() const { return cameraX_; }
  int CameraY() const { return cameraY_; }

 private:
  int32_t cameraX_ = 0, cameraY_ = 0;
  int level_ = 0;          // the level shown
  int remoteClients_ = 0;  // shown in the status line; there are none
};

}  // namespace morkvale
