// The in-process game server: the dungeon, its characters, the turn, line of sight and packets.
#pragma once

#include "morkvale/globalvar.h"

namespace morkvale {

constexpr const char* kMapFile = "data/maptest.map";
constexpr int kPacketHeader = 8;
constexpr int kBlockingAbove = 4;  // tiles with a blocking value above this stop moves and sight

// Loads the level map into level 0; false when the file cannot be opened (level 0 then holds
// only tile 0 and is one cell large).
bool LoadDemoMap(const char* path = kMapFile);
// Loads the map and creates the players and monsters; false when the map is missing.
bool RestartServer(const char* path = kMapFile);
void ProcGameServer();
void ProcLocalClients();
void PreparePackage(unsigned short character);
void VisProc(unsigned short character, short u, short v);
void ProcInput(unsigned short character);
void ProcNPC();
void Proc_NPC_AI(unsigned short character);

// True when (x, y) lies inside level z.
inline bool InsideLevel(int x, int y, int z) {
  return z >= 0 && z < kLevels && x >= 0 && y >= 0 && x <= mapsizex[z] && y <= mapsizey[z];
}

}  // namespace morkvale
