// The game server on hand-made levels: packets and line of sight, sight shapes, the movement
// rules and their index order, client input, and the level map reader.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/morkvale/fixture.h"
#include "morkvale/gameserver.h"
#include "morkvale/globalvar.h"
#include "morkvale/tables.h"
#include "morkvale/zmath.h"

namespace mv = morkvale;
using morkvale_test::MakeOpenLevel;
using morkvale_test::MarkCharacters;
using morkvale_test::PlaceCharacter;
using morkvale_test::TempDir;

namespace {

constexpr unsigned char kPlayer = '@';

// The cells a packet lists for a viewer at (x, y) with sight s, in packet order.
std::vector<std::pair<int, int>> ListedCells(int x, int y, int s) {
  std::vector<std::pair<int, int>> cells;
  for (int Y = y - s - 1; Y <= y + s + 1; ++Y)
    for (int X = x - s - 1; X <= x + s + 1; ++X)
      if (mv::FOV_mask[s][mv::zabs(Y - y)][mv::zabs(X - x)] && mv::InsideLevel(X, Y, 0))
        cells.push_back({X, Y});
  return cells;
}

// The record (colour, character) of cell (X, Y) in the packet for a viewer at (x, y), sight 6.
std::pair<int, int> RecordOf(int x, int y, int X, int Y) {
  const auto cells = ListedCells(x, y, 6);
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == std::make_pair(X, Y))
      return {mv::server_msg[8 + 2 * i], mv::server_msg[8 + 2 * i + 1]};
  ADD_FAILURE() << X << "," << Y << " is not listed";
  return {-1, -1};
}

void SetAttributes(int i) {
  mv::npc_str[i] = 11, mv::npc_dex[i] = 12, mv::npc_con[i] = 13;
  mv::npc_int[i] = 14, mv::npc_wis[i] = 15, mv::npc_cha[i] = 16;
}

}  // namespace

TEST(MorkvaleServer, SightShapesAndRaySteps) {
  const int sizes[7] = {9, 21, 37, 57, 89, 121, 157};
  for (int s = 0; s < 7; ++s) {
    int cells = 0;
    for (int dy = -7; dy <= 7; ++dy)
      for (int dx = -7; dx <= 7; ++dx) cells += mv::FOV_mask[s][mv::zabs(dy)][mv::zabs(dx)] != 0;
    EXPECT_EQ(cells, sizes[s]) << "sight " << s;
  }
  struct Step { int dx, dy, sx, sy; };
  for (const Step& t : {Step{0, 0, 0, 0}, Step{3, 1, -1, 0}, Step{-1, 3, 0, -1}, Step{-2, -2, 1, 1},
                        Step{7, -7, -1, 1}, Step{-7, 6, 1, 0}}) {
    EXPECT_EQ(mv::vis_dirx[t.dy + 7][t.dx + 7], t.sx) << t.dx << "," << t.dy;
    EXPECT_EQ(mv::vis_diry[t.dy + 7][t.dx + 7], t.sy) << t.dx << "," << t.dy;
  }
}

TEST(MorkvaleServer, PacketInTheOpen) {
  MakeOpenLevel(40, 40);
  PlaceCharacter(0, 20, 21, kPlayer, 1, 1);
  PlaceCharacter(5, 22, 23, 'w', 15, 0);
  SetAttributes(0);
  MarkCharacters();
  mv::turn = 0x01020304;
  mv::PreparePackage(0);
  const uint8_t header[8] = {0x04, 0x03, 0x02, 0x01, 6, 20, 21, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(mv::server_msg[i], header[i]) << i;
  ASSERT_EQ(ListedCells(20, 21, 6).size(), 157u);
  for (int a = 0; a < 6; ++a) EXPECT_EQ(mv::server_msg[322 + a], 11 + a);  // 328 bytes in all
  EXPECT_EQ(RecordOf(20, 21, 20, 21), std::make_pair(1, int{'@'}));
  EXPECT_EQ(RecordOf(20, 21, 22, 23), std::make_pair(15, int{'w'}));
  EXPECT_EQ(RecordOf(20, 21, 14, 21), std::make_pair(7, int{'.'}));
  EXPECT_EQ(RecordOf(20, 21, 20, 14), std::make_pair(7, int{'.'}));
}

TEST(MorkvalePacket, FewerCellsAtTheEdge) {
  MakeOpenLevel(40, 40);
  struct Case { int x, y; size_t cells; };
  for (const Case& c : {Case{0, 0, 47}, Case{39, 20, 86}, Case{5, 39, 80}}) {
    PlaceCharacter(0, c.x, c.y, kPlayer, 1, 1);
    SetAttributes(0);
    mv::PreparePackage(0);
    const size_t cells = ListedCells(c.x, c.y, 6).size();
    EXPECT_EQ(cells, c.cells) << c.x << "," << c.y;
    EXPECT_EQ(mv::server_msg[8 + 2 * cells], 11) << "attributes follow the last listed cell";
    EXPECT_EQ(mv::server_msg[8 + 2 * cells + 5], 16);
  }
}

TEST(MorkvalePacket, WallsHideWhatLiesBehindThem) {
  MakeOpenLevel(40, 40);
  PlaceCharacter(0, 20, 20, kPlayer, 1, 1);
  PlaceCharacter(6, 25, 20, 'w', 15, 0);  // behind the wall: hidden, though characters never block
  PlaceCharacter(7, 20, 17, 'w', 15, 0);  // in the open: seen
  mv::map[22][20][0] = 1;                 // a wall two cells east
  MarkCharacters();
  mv::PreparePackage(0);
  EXPECT_EQ(RecordOf(20, 20, 22, 20), std::make_pair(6, int{'#'})) << "the wall itself is seen";
  for (int X = 23; X <= 27; ++X) EXPECT_EQ(RecordOf(20, 20, X, 20).second, 0) << X;
  EXPECT_EQ(RecordOf(20, 20, 25, 20).first, 15) << "a hidden cell still carries its colour";
  EXPECT_EQ(RecordOf(20, 20, 20, 17), std::make_pair(15, int{'w'}));
  EXPECT_EQ(RecordOf(20, 20, 21, 20).second, '.');
  EXPECT_EQ(RecordOf(20, 20, 23, 21).second, '.') << "off the wall's rays";
}

TEST(MorkvalePacket, ServerTurnMailsThePacketBeforeTheMoves) {
  MakeOpenLevel(40, 40);
  PlaceCharacter(0, 10, 10, kPlayer, 1, 1);
  mv::localclient[0] = 0;
  mv::net_client_msg[0][0] = 1;
  mv::net_client_msg[0][1] = 3;  // right
  mv::turn = 7;
  mv::ProcGameServer();
  EXPECT_EQ(mv::turn, 8u);
  EXPECT_EQ(mv::net_server_msg[0][0], 7) << "the packet carries the turn before the increment";
  EXPECT_EQ(mv::net_server_msg[0][5], 10) << "and the position before the move";
  EXPECT_EQ(mv::npc_x[0], 11);
  EXPECT_EQ(RecordOf(10, 10, 10, 10).second, 0 + '.') << "turn 0's packet has no characters";
  mv::ProcGameServer();
  EXPECT_EQ(mv::npc_x[0], 12) << "a held move is taken again in the next turn";
  EXPECT_EQ(mv::npc_vis[12][10][0], 1);
}

TEST(MorkvaleServer, ClientMoveCodes) {
  MakeOpenLevel(40, 40);
  PlaceCharacter(0, 10, 10, kPlayer, 1, 1);
  struct Case { uint8_t sent; uint8_t taken; };
  for (const Case& c : {Case{0, 0}, Case{8, 8}, Case{9, 0}, Case{200, 0}, Case{5, 5}}) {
    mv::net_client_msg[0][1] = c.sent;
    mv::ProcLocalClients();
    EXPECT_EQ(mv::npc_move[0], c.taken) << int{c.sent};
  }
  mv::npc_enabled[0] = 0;
  mv::net_client_msg[0][1] = 2;
  mv::ProcLocalClients();
  EXPECT_EQ(mv::npc_move[0], 5) << "a disabled character takes no input";
}

TEST(MorkvaleServer, MovesStopAtWallsCharactersAndTheEdge) {
  MakeOpenLevel(10, 8);
  mv::map[5][1][0] = 1;
  struct Case { int x, y, move, ex, ey; const char* why; };
  const Case cases[] = {
      {4, 1, 3, 4, 1, "wall to the right"},
      {4, 2, 2, 4, 2, "wall up-right"},
      {4, 3, 2, 5, 2, "open up-right"},
      {0, 0, 8, 0, 0, "up-left off the level"},
      {0, 3, 7, 0, 3, "left off the level"},
      {9, 7, 4, 9, 7, "down-right off the level"},
      {9, 6, 5, 9, 7, "down onto the last row"},
      {2, 5, 3, 2, 5, "another character to the right"},
  };
  for (const Case& c : cases) {
    MakeOpenLevel(10, 8);
    mv::map[5][1][0] = 1;
    PlaceCharacter(0, c.x, c.y, kPlayer, 1, 1);
    PlaceCharacter(1, 3, 5, kPlayer, 1, 2);
    MarkCharacters();
    mv::npc_move[0] = static_cast<uint8_t>(c.move);
    mv::ProcNPC();
    EXPECT_EQ(mv::npc_x[0], c.ex) << c.why;
    EXPECT_EQ(mv::npc_y[0], c.ey) << c.why;
    EXPECT_EQ(mv::npc_vis[c.ex][c.ey][0], 1) << c.why;
    EXPECT_EQ(mv::npcs, 2) << c.why;
  }
}

TEST(MorkvaleServer, BlockingAboveFourStopsMovesAndSight) {
  struct Case { int block; bool blocks; };
  for (const Case& c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{9, true}}) {
    MakeOpenLevel(20, 20);
    mv::tileblock[1] = static_cast<uint8_t>(c.block);
    mv::map[11][10][0] = 1;  // right next to the player
    PlaceCharacter(0, 10, 10, kPlayer, 1, 1);
    MarkCharacters();
    mv::PreparePackage(0);
    EXPECT_EQ(RecordOf(10, 10, 11, 10).second, '#') << "the tile itself is seen, block " << c.block;
    EXPECT_EQ(RecordOf(10, 10, 12, 10).second, c.blocks ? 0 : '.') << "behind it, block " << c.block;
    mv::npc_move[0] = 3;  // right, onto it
    mv::ProcNPC();
    EXPECT_EQ(mv::npc_x[0], c.blocks ? 10 : 11) << "block " << c.block;
  }
}

TEST(MorkvaleServer, CharactersMoveInIndexOrder) {
  // A lower index moves first: it sees the old place of a higher one, which then moves on...
  MakeOpenLevel(20, 5);
  PlaceCharacter(0, 5, 2, kPlayer, 1, 1);
  PlaceCharacter(1, 6, 2, kPlayer, 1, 2);
  MarkCharacters();
  mv::npc_move[0] = mv::npc_move[1] = 3;
  mv::ProcNPC();
  EXPECT_EQ(mv::npc_x[0], 5);
  EXPECT_EQ(mv::npc_x[1], 7);
  // ...while a higher index sees the new place of a lower one that has already moved.
  MakeOpenLevel(20, 5);
  PlaceCharacter(1, 5, 2, kPlayer, 1, 2);
  PlaceCharacter(0, 6, 2, kPlayer, 1, 1);
  MarkCharacters();
  mv::npc_move[0] = mv::npc_move[1] = 3;
  mv::ProcNPC();
  EXPECT_EQ(mv::npc_x[0], 7);
  EXPECT_EQ(mv::npc_x[1], 6);
  EXPECT_EQ(mv::npc_vis[5][2][0], 0);
}

TEST(MorkvaleServer, MonstersDrawTheirMovesFromTheSharedTable) {
  MakeOpenLevel(20, 20);
  PlaceCharacter(4, 10, 10, 'w', 15, 0);
  mv::rnd_seed = 0;  // draws 0x1E & 7 = 6 (below 7: moves), then 0xC1 & 7 = 1: code 2, up-right
  mv::ProcNPC();
  EXPECT_EQ(mv::rnd_seed, 2);
  EXPECT_EQ(mv::npc_move[4], 2);
  EXPECT_EQ(mv::npc_x[4], 11);
  EXPECT_EQ(mv::npc_y[4], 9);
  mv::rnd_seed = 6;  // draws 0x87 & 7 = 7: stays, with one draw
  mv::ProcNPC();
  EXPECT_EQ(mv::rnd_seed, 7);
  EXPECT_EQ(mv::npc_move[4], 0);
  EXPECT_EQ(mv::npc_x[4], 11);
}

TEST(MorkvaleServer, MonstersSpreadWithoutSharingCells) {
  MakeOpenLevel(40, 30);
  for (int i = 4; i <= 49; ++i) PlaceCharacter(i, 22, 14, 'w', 15, 0);
  for (int t = 0; t < 60; ++t) mv::ProcNPC();
  // Once apart, no two share a cell again.
  for (int t = 0; t < 40; ++t) {
    mv::ProcNPC();
    bool taken[40][30] = {};
    int shared = 0;
    for (int i = 4; i <= 49; ++i) {
      shared += taken[mv::npc_x[i]][mv::npc_y[i]];
      taken[mv::npc_x[i]][mv::npc_y[i]] = true;
      ASSERT_TRUE(mv::InsideLevel(mv::npc_x[i], mv::npc_y[i], 0));
    }
    EXPECT_EQ(shared, 0) << "turn " << t;
  }
}

TEST(MorkvaleMapFile, RowsOfDigits) {
  TempDir dir;
  ASSERT_TRUE(mv::LoadDemoMap(dir.Write("m.map", "0123\n4567x89 \n  222\n").c_str()));
  EXPECT_EQ(mv::mapsizex[0], 2);  // from the last row
  EXPECT_EQ(mv::mapsizey[0], 2);
  EXPECT_EQ(mv::map[3][0][0], 3);
  EXPECT_EQ(mv::map[3][1][0], 7);
  EXPECT_EQ(mv::map[4][1][0], 0) << "the first non-digit ends the row";
  EXPECT_EQ(mv::map[2][2][0], 2);
  EXPECT_EQ(mv::tilechar[0], ' ');
}

TEST(MorkvaleMapFile, BoundsOfTheLevel) {
  TempDir dir;
  std::string text;
  for (int row = 0; row < 200; ++row) text += std::string(300, static_cast<char>('0' + row % 10)) + "\n";
  ASSERT_TRUE(mv::LoadDemoMap(dir.Write("big.map", text).c_str()));
  EXPECT_EQ(mv::mapsizex[0], 127);  // digits and rows beyond the level are skipped
  EXPECT_EQ(mv::mapsizey[0], 127);
  EXPECT_EQ(mv::map[127][127][0], 7);
  EXPECT_EQ(mv::map[0][0][1], 0) << "level 1 stays untouched";

  ASSERT_TRUE(mv::LoadDemoMap(dir.Write("tail.map", "1111\n222\nend\n").c_str()));
  EXPECT_EQ(mv::mapsizex[0], 2) << "a last row without digits: the last row with digits sets x";
  EXPECT_EQ(mv::mapsizey[0], 2);
  EXPECT_EQ(mv::map[3][1][0], 0) << "a new load starts from tile 0";

  ASSERT_TRUE(mv::LoadDemoMap(dir.Write("empty.map", "no digits here").c_str()));
  EXPECT_EQ(mv::mapsizex[0], 0);
  EXPECT_FALSE(mv::LoadDemoMap(dir.Path("missing.map").c_str()));
  EXPECT_EQ(mv::mapsizex[0], 0);
  EXPECT_EQ(mv::mapsizey[0], 0);
}

TEST(MorkvaleServer, RestartPlacesPlayerAndMonsters) {
  TempDir dir;
  std::string text;
  for (int row = 0; row < 30; ++row) text += std::string(40, '0') + "\n";
  ASSERT_TRUE(mv::RestartServer(dir.Write("m.map", text).c_str()));
  EXPECT_EQ(mv::localclient[0], 0);
  EXPECT_EQ(mv::localclient[1], -1);
  EXPECT_EQ(mv::npc_x[0], 2);
  EXPECT_EQ(mv::npc_y[0], 4);
  EXPECT_EQ(mv::npc_char[0], '@');
  EXPECT_EQ(mv::npc_playercontrol[0], 1);
  int monsters = 0;
  for (int i = 0; i < mv::kNpcs; ++i)
    if (mv::npc_enabled[i] && mv::npc_playercontrol[i] == 0) {
      ++monsters;
      EXPECT_EQ(mv::npc_x[i], 22);
      EXPECT_EQ(mv::npc_y[i], 14);
      EXPECT_EQ(mv::npc_char[i], 'w');
      EXPECT_EQ(mv::npc_color[i], 15);
    }
  EXPECT_EQ(monsters, 46);
  EXPECT_FALSE(mv::RestartServer(dir.Path("missing.map").c_str()));
}
