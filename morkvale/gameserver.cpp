// The in-process game server: the dungeon, its characters, the turn, line of sight and packets.
#include "morkvale/gameserver.h"

#include <cstdio>
#include <cstring>

#include "morkvale/globalvar.h"
#include "morkvale/initall.h"
#include "morkvale/tables.h"
#include "morkvale/zmath.h"

namespace morkvale {

namespace {

// Keeps the level and its characters in the shared globals and advances them one turn per
// ProcGameServer call, once RestartServer has set them up. Each turn first builds a packet for
// every served slot, from a line-of-sight pass over the map, and takes that slot's move code; only
// then do the characters move. A packet therefore shows the world before the moves of its own
// turn. Both the packets and the collision test find characters through npc_vis.
constexpr int kMapWordBuffer = 256;  // words longer than 255 characters are cut
constexpr int kFirstMonster = 4;
constexpr int kLastMonster = 49;
constexpr int kPlayerSight = 6;
constexpr int kMonsterSight = 6;
constexpr uint8_t kPlayerChar = '@';
constexpr uint8_t kMonsterChar = 'w';
constexpr uint8_t kPlayerColor = 1;
constexpr uint8_t kMonsterColor = 15;
constexpr int kMonsterStartX = 22;
constexpr int kMonsterStartY = 14;
constexpr int kMoveCodes = 9;
constexpr int kStayChance = 7;  // a monster moves when random8() is below this

bool Blocks(int x, int y, int z) { return tileblock[map[x][y][z]] > kBlockingAbove; }

}  // namespace

bool LoadDemoMap(const char* path) {
  std::memset(map, 0, sizeof map);
  std::memset(mapsizex, 0, sizeof mapsizex);
  std::memset(mapsizey, 0, sizeof mapsizey);
  std::FILE* f = std::fopen(path, "r");
  if (!f) return false;
  char word[kMapWordBuffer];
  int rows = 0;
  int lastDigits = 0;  // leading digits of the last row that had any
  while (ReadWord(f, word, sizeof word) >= 0) {
    if (rows >= kMapH) continue;  // rows beyond the level are skipped
    int digits = 0;
    // Each word is one row and each leading digit one tile, so only tiles 0 to 9 can be placed;
    // the first other character ends the row.
    while (word[digits] >= '0' && word[digits] <= '9') {
      if (digits < kMapW) map[digits][rows][0] = static_cast<uint8_t>(word[digits] - '0');
      ++digits;
    }
    if (digits > kMapW) digits = kMapW;  // digits beyond the level's width are skipped
    if (digits > 0) lastDigits = digits;
    ++rows;
  }
  std::fclose(f);
  // A last row without digits does not shrink the level to nothing: the width comes from the
  // last row that has digits.
  mapsizex[0] = static_cast<uint16_t>(lastDigits > 0 ? lastDigits - 1 : 0);
  mapsizey[0] = static_cast<uint16_t>(rows > 0 ? rows - 1 : 0);
  tilechar[0] = ' ';
  return true;
}

bool RestartServer(const char* path) {
  const bool loaded = LoadDemoMap(path);
  localclient[0] = 0;
  localclient[1] = localclient[2] = localclient[3] = -1;
  for (int c = 0; c < clientplayers && c < kClientSlots; ++c) {
    // One more than the slot, because ProcNPC steers characters with 0 here by itself.
    npc_playercontrol[c] = static_cast<uint8_t>(c + 1);
    npc_enabled[c] = 1;
    npc_sight[c] = kPlayerSight;
    npc_char[c] = kPlayerChar;
    npc_color[c] = kPlayerColor;
    npc_move[c] = 0;
    npc_x[c] = static_cast<int16_t>(2 * c + 2);
    npc_y[c] = static_cast<int16_t>(c + 4);
  }
  // Kept on purpose: all monsters start on one cell, unmarked, and spread out over the first turns.
  for (int i = kFirstMonster; i <= kLastMonster; ++i) {
    npc_enabled[i] = 1;
    npc_sight[i] = kMonsterSight;
    npc_char[i] = kMonsterChar;
    npc_color[i] = kMonsterColor;
    npc_move[i] = 0;
    npc_x[i] = kMonsterStartX;
    npc_y[i] = kMonsterStartY;
    npc_z[i] = 0;
  }
  return loaded;
}

void ProcGameServer() {
  ProcLocalClients();
  ProcNPC();
  // Raised last, so the packet carries the turn it was built in; the client drops its pending move
  // when that number changes.
  ++turn;
}

void ProcLocalClients() {
  for (int i = 0; i < clientplayers && i < kClientSlots; ++i) {
    const int c = localclient[i];
    if (c < 0 || c >= kNpcs) continue;
    // Every slot's packet is built in the same server_msg, so it is copied out before the next
    // one. The longest is 8 + 2 * 15 * 15 + 6 = 464 bytes, within the 512 copied.
    PreparePackage(static_cast<unsigned short>(c));
    std::memcpy(net_server_msg[i], server_msg, kServerMsgCopied);
    std::memcpy(client_msg, net_client_msg[i], kClientMsgSize);
    ProcInput(static_cast<unsigned short>(c));
  }
}

// Derives one cell of the grid from the cell the direction tables lead to: 2 is open and seen, 1
// an obstacle that is seen, 0 hidden. Along floor, wall, floor, floor the values are 2, 1, 0, 0,
// since the cell after the wall turns the inherited 1 into 0 and the next copies it.
void VisProc(unsigned short character, short u, short v) {
  const int pu = u + vis_dirx[v][u];
  const int pv = v + vis_diry[v][u];
  const int8_t value = vis[pu][pv];
  vis[u][v] = value;
  if (value <= 0) return;
  if (value == 1) {
    vis[u][v] = 0;  // behind an obstacle
    return;
  }
  const int x = npc_x[character] + u - kVisCentre;
  const int y = npc_y[character] + v - kVisCentre;
  const int z = npc_z[character];
  if (!InsideLevel(x, y, z) || Blocks(x, y, z)) vis[u][v] = 1;  // an obstacle, itself seen
}

void PreparePackage(unsigned short character) {
  const int x = npc_x[character], y = npc_y[character], z = npc_z[character];
  // The clamp keeps the outermost ring, s + 1 = 7, inside the 15-cell grid, at 7 - 7 = 0 to 7 + 7
  // = 14.
  const int s = npc_sight[character] > kMaxSight ? kMaxSight : npc_sight[character];
  uint8_t* out = server_msg;
  out[0] = static_cast<uint8_t>(turn);
  out[1] = static_cast<uint8_t>(turn >> 8);
  out[2] = static_cast<uint8_t>(turn >> 16);
  out[3] = static_cast<uint8_t>(turn >> 24);
  out[4] = static_cast<uint8_t>(s);
  out[5] = static_cast<uint8_t>(x);
  out[6] = static_cast<uint8_t>(y);
  out[7] = static_cast<uint8_t>(z);

  vis[kVisCentre][kVisCentre] = 2;
  // Rings run from the centre outward, so a table step leading inward finds a value already set
  // this turn. The sides share no corner: ring 1 takes 3 + 2 + 2 + 1 = 8 cells.
  for (int r = 1; r <= s + 1; ++r) {
    const int lo = kVisCentre - r, hi = kVisCentre + r;
    for (int u = lo; u <= hi; ++u) VisProc(character, static_cast<short>(u), static_cast<short>(lo));
    for (int v = lo + 1; v <= hi; ++v) VisProc(character, static_cast<short>(hi), static_cast<short>(v));
    for (int u = hi - 1; u >= lo; --u) VisProc(character, static_cast<short>(u), static_cast<short>(hi));
    for (int v = hi - 1; v > lo; --v) VisProc(character, static_cast<short>(lo), static_cast<short>(v));
  }

  int p = kPacketHeader;
  for (int Y = y - s - 1; Y <= y + s + 1; ++Y) {
    for (int X = x - s - 1; X <= x + s + 1; ++X) {
      // Skipped cells take no bytes, so the client must walk the rows in the same order and skip
      // the same cells.
      if (!FOV_mask[s][zabs(Y - y)][zabs(X - x)] || !InsideLevel(X, Y, z)) continue;
      const uint16_t who = npc_vis[X][Y][z];
      if (who != 0) {
        out[p] = npc_color[who - 1];
        out[p + 1] = npc_char[who - 1];
      } else {
        out[p] = tilecolor[map[X][Y][z]];
        out[p + 1] = tilechar[map[X][Y][z]];
      }
      // A hidden cell keeps its two bytes so that later cells do not shift; character 0 makes the
      // client draw what it remembers.
      if (vis[X - x + kVisCentre][Y - y + kVisCentre] < 1) out[p + 1] = 0;
      p += 2;
    }
  }
  out[p++] = npc_str[character];
  out[p++] = npc_dex[character];
  out[p++] = npc_con[character];
  out[p++] = npc_int[character];
  out[p++] = npc_wis[character];
  out[p++] = npc_cha[character];
}

void ProcInput(unsigned short character) {
  if (!npc_enabled[character]) return;
  const uint8_t code = client_msg[1];
  // The client sends its pad direction plus 1, so up arrives as 1 and a cleared mailbox as 0,
  // stay.
  npc_move[character] = code < kMoveCodes ? code : 0;  // an unknown move code means stay
}

void Proc_NPC_AI(unsigned short character) {
  npc_move[character] = 0;
  // The first draw decides whether to move, the second where; adding 1 passes over code 0, so a
  // draw of 3 gives code 4.
  if (random8() < kStayChance) npc_move[character] = static_cast<uint8_t>(random8() + 1);
}

void ProcNPC() {
  npcs = 0;
  for (int i = 0; i < kNpcs; ++i) {
    if (!npc_enabled[i]) continue;
    const int x = npc_x[i], y = npc_y[i], z = npc_z[i];
    if (x < 0 || y < 0 || z < 0 || x >= kMapW || y >= kMapH || z >= kLevels) continue;  // off the arrays
    npc_vis[x][y][z] = 0;
    ++npcs;
    if (npc_playercontrol[i] == 0) Proc_NPC_AI(static_cast<unsigned short>(i));
    const int m = npc_move[i];
    if (m >= 1 && m < kMoveCodes) {
      const int tx = x + table_movex[m], ty = y + table_movey[m];
      // Characters move one by one in index order, so the lower index wins a contested cell and a
      // later one may enter a cell just left.
      if (InsideLevel(tx, ty, z) && !Blocks(tx, ty, z) && npc_vis[tx][ty][z] == 0) {
        npc_x[i] = static_cast<int16_t>(tx);
        npc_y[i] = static_cast<int16_t>(ty);
      }
    }
    npc_vis[npc_x[i]][npc_y[i]][z] = static_cast<uint16_t>(i + 1);
  }
}

}  // namespace morkvale
