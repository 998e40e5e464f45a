// The client: decodes the server's packet into the console, remembers what was seen, sends moves;
// and the server's own overview, shown when no local client plays.
#include "morkvale/gameclient.h"

#include <cstdio>

#include "morkvale/gameserver.h"
#include "morkvale/globalvar.h"
#include "morkvale/tables.h"
#include "morkvale/zmath.h"

namespace morkvale {

namespace {

// Map cell shown in the first view column or row: the player centred, clamped to the map's edges.
int CameraStart(int player, int viewSize, int mapSize) {
  const int c = player - viewSize / 2;
  if (c < 0) return 0;
  if (viewSize < mapSize && c + viewSize - 1 > mapSize) return mapSize - viewSize + 1;
  return c;
}

uint32_t PacketTurn(const uint8_t* packet) {
  return static_cast<uint32_t>(packet[0]) | static_cast<uint32_t>(packet[1]) << 8 |
         static_cast<uint32_t>(packet[2]) << 16 | static_cast<uint32_t>(packet[3]) << 24;
}

}  // namespace

void ConsoleWrite(int column, int row, const char* text, int color) {
  if (row < 0 || row >= kConsoleSize) return;
  for (int x = column; *text != '\0' && x < kConsoleSize; ++x, ++text) {
    if (x < 0) continue;
    scch[Cell(x, row)] = static_cast<uint8_t>(*text);
    sccl[Cell(x, row)] = static_cast<uint8_t>(color);
  }
}

// Kept on purpose: the name is spelled as the rest of the game knows it.
void RecieveData(unsigned char slot) {
  if (slot >= kClientSlots) return;
  const int32_t received = static_cast<int32_t>(PacketTurn(net_server_msg[slot]));
  if (received != playerlastturn[slot]) {
    // A new turn has taken the pending move.
    net_client_msg[slot][0] = 0;
    net_client_msg[slot][1] = 0;
  }
  playerturn[slot] = received;
}

void SendData() {}  // the client writes its input straight into its mailbox

void ProcClient() {
  constexpr int slot = 0;
  RecieveData(slot);
  const int cols = ConsoleCols();
  const int rv = ConsoleRows() - 1;
  if (cols <= 0 || rv <= 0) return;
  const uint8_t* packet = net_server_msg[slot];
  const int s = packet[4] > kMaxSight ? kMaxSight : packet[4];
  const int x = packet[5], y = packet[6];
  playerx[slot] = x;
  playery[slot] = y;
  camerax[slot] = CameraStart(x, cols, mapsizex[0]);
  cameray[slot] = CameraStart(y, rv, mapsizey[0]);
  const int px = (x - camerax[slot]) & 0xFF;
  const int py = (y - cameray[slot]) & 0xFF;

  const int maxX = mapsizex[0], maxY = mapsizey[0];
  int p = kPacketHeader;
  for (int i = 0; i < rv; ++i) {
    const int my = i + cameray[slot];
    // The packet lists the cells of this row whose distance from the player's column is below
    // the sight shape's width for this row's distance (none when the row is out of range).
    const int dy = zabs(py - i);
    const int width = dy <= s + 1 ? kFovWidth[s][dy] : 0;
    const int listedFrom = px - width + 1, listedTo = px + width - 1;
    const bool rowInside = my >= 0 && my <= maxY;
    for (int j = 0; j < cols; ++j) {
      const int mx = j + camerax[slot];
      const int cell = Cell(j, i);
      if (!rowInside || mx < 0 || mx > maxX) {
        scch[cell] = tilechar[0];
        continue;
      }
      if (j >= listedFrom && j <= listedTo && p + 1 < kServerMsgSize) {
        const uint8_t color = packet[p], ch = packet[p + 1];
        p += 2;
        if (ch != 0) {
          map_memory[mx][my][0] = ch;
          scch[cell] = ch;
          sccl[cell] = color;
          sccb[cell] = 0;
          continue;
        }
      }
      scch[cell] = map_memory[mx][my][0];
      sccl[cell] = kRememberedColor;
      sccb[cell] = 0;
    }
  }

  // Kept on purpose: the trailing blanks wipe out what is left of a longer earlier line.
  char status[96];
  std::snprintf(status, sizeof status, "Player%i X:%i Y:%i Turn:%i                        ", 0,
                playerx[slot], playery[slot], playerturn[slot]);
  ConsoleWrite(0, rv, status, kStatusColor);

  if (controlpad[0].direction != kNoDirection) {
    net_client_msg[slot][0] = 1;
    net_client_msg[slot][1] = static_cast<uint8_t>(controlpad[0].direction + 1);
  }
  cursor_x = static_cast<uint8_t>(px);
  cursor_y = static_cast<uint8_t>(py);
  playerlastturn[slot] = playerturn[slot];
}

void RenderServer() {
  const int cols = ConsoleCols();
  const int n = ConsoleRows();
  if (cols <= 0 || n <= 0) return;
  const uint8_t d = controlpad[0].direction;
  if (d == 7 || d == 0 || d == 1) --servercameray;
  if (d == 1 || d == 2 || d == 3) ++servercamerax;
  if (d == 3 || d == 4 || d == 5) ++servercameray;
  if (d == 5 || d == 6 || d == 7) --servercamerax;
  const int z = ServerViewLevel;
  for (int i = 0; i < n - 1; ++i) {
    for (int j = 0; j < cols; ++j) {
      const int mx = j + servercamerax, my = i + servercameray;
      const int cell = Cell(j, i);
      if (!InsideLevel(mx, my, z)) {
        sccl[cell] = 0;
        continue;
      }
      const uint16_t who = npc_vis[mx][my][z];
      if (who != 0) {
        sccl[cell] = npc_color[who - 1];
        scch[cell] = npc_char[who - 1];
      } else {
        sccl[cell] = tilecolor[map[mx][my][z]];
        scch[cell] = tilechar[map[mx][my][z]];
      }
    }
  }
  char status[96];
  std::snprintf(status, sizeof status, "OnLine: %i Npc: %i Lvl: %i", ServerClients, npcs,
                ServerViewLevel);
  ConsoleWrite(0, n - 1, status, kStatusColor);
}

}  // namespace morkvale
