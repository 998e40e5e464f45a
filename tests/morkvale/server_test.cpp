// The game server on hand-made levels: packets and line of sight, sight shapes, the movement
// rules and their index order, client input, the monsters' draws and the new game's figures.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "morkvale/fixed_math.h"
#include "morkvale/line_of_sight.h"
#include "morkvale/server.h"
#include "morkvale/sight_shape.h"
#include "platform/byte_order.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;
using morkvale_test::Figure;
using morkvale_test::OpenLevel;
using morkvale_test::ServerWorld;

namespace {

constexpr unsigned char kPlayer = '@';
// Passed to Figure as the controller: characters 0 to 3 get their own number plus one, monsters
// get 0, and this value leaves the figure without a mover.
constexpr int kStandStill = 4;  // the figure of an unused client slot: it never moves by itself

// The cells a packet lists for a viewer at (x, y) with sight s, in packet order.
std::vector<std::pair<int, int>> ListedCells(const mv::Server& server, int x, int y, int s) {
  // The order matters as much as the contents: RecordOf turns a place in this list into a byte
  // offset, so the loops must run row by row, west to east, as the packet does.
  std::vector<std::pair<int, int>> cells;
  // The scan goes one cell past s because a shape reaches further than its number: sight 6 at y =
  // 21 already lists row 14, seven rows up.
  for (int cy = y - s - 1; cy <= y + s + 1; ++cy)
    for (int cx = x - s - 1; cx <= x + s + 1; ++cx)
      if (mv::InSightShape(s, cx - x, cy - y) && server.InsideLevel(cx, cy, 0)) cells.push_back({cx, cy});
  return cells;
}

// The record (colour, character) of cell (cx, cy) in the packet for a viewer at (x, y), sight 6.
std::pair<int, int> RecordOf(const mv::Server& server, int x, int y, int cx, int cy) {
  const auto cells = ListedCells(server, x, y, 6);
  const uint8_t* packet = server.Packet();
  // Records start after the 8 header bytes and take two bytes each. With a full shape, cell 0 is
  // at bytes 8 and 9 and cell 156 at 320 and 321.
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == std::make_pair(cx, cy)) return {packet[8 + 2 * i], packet[8 + 2 * i + 1]};
  // ADD_FAILURE lets the test go on, so a pair must still be returned; -1 can match no record, as
  // the packet's bytes are unsigned.
  ADD_FAILURE() << cx << "," << cy << " is not listed";
  return {-1, -1};
}

// Six different values, 11 to 16, make the packet's tail recognisable and show a shifted or
// swapped attribute.
mv::Character WithAttributes(mv::Character c) {
  for (int a = 0; a < 6; ++a) c.attributes[a] = static_cast<uint8_t>(11 + a);
  return c;
}

// Marks every enabled character on its cell, as a turn in which nobody moves does.
void Mark(mv::Server& server) { server.MoveCharacters(); }

}  // namespace

TEST(MorkvaleSight, ShapesAndRaySteps) {
  // Cells per shape for sights 0 to 6. The last one fixes the largest packet: 8 + 2 * 157 + 6 =
  // 328 bytes.
  const int sizes[7] = {9, 21, 37, 57, 89, 121, 157};
  for (int s = 0; s < 7; ++s) {
    int cells = 0;
    // A square of 15 by 15 cells holds even the sight 6 shape, whose arms are seven cells long.
    for (int dy = -7; dy <= 7; ++dy)
      for (int dx = -7; dx <= 7; ++dx) cells += mv::InSightShape(s, dx, dy);
    EXPECT_EQ(cells, sizes[s]) << "sight " << s;
  }
  struct Step { int dx, dy, sx, sy; };
  // The steps lead from a cell back towards the viewer, so their signs oppose the offset. The
  // longer axis is stepped, and both are when the distances are equal: (3, 1) gives (-1, 0), (7,
  // -7) gives (-1, 1).
  for (const Step& t : {Step{0, 0, 0, 0}, Step{3, 1, -1, 0}, Step{-1, 3, 0, -1}, Step{-2, -2, 1, 1},
                        Step{7, -7, -1, 1}, Step{-7, 6, 1, 0}}) {
    EXPECT_EQ(mv::RayStepX(t.dx, t.dy), t.sx) << t.dx << "," << t.dy;
    EXPECT_EQ(mv::RayStepY(t.dx, t.dy), t.sy) << t.dx << "," << t.dy;
  }
}

TEST(MorkvalePacket, InTheOpen) {
  ServerWorld w;
  w.server.SetLevel(OpenLevel(40, 40));
  w.server.PlaceCharacter(0, WithAttributes(Figure(20, 21, kPlayer, 1, kStandStill)));
  w.server.PlaceCharacter(5, Figure(22, 23, 'w', 15, kStandStill));
  Mark(w.server);
  for (int t = 0; t < 3; ++t) w.server.RunTurn();
  // Built by hand after the third turn, because a packet mailed inside a turn carries the count
  // from before that turn and would say 2 here.
  w.server.BuildSightPacket(0);
  const uint8_t* packet = w.server.Packet();
  EXPECT_EQ(platform::ReadLe32(packet), 3u) << "the turn, little-endian";
  // Sight, x, y and a zero byte. The viewer's x and y differ, so swapped coordinates would show.
  const uint8_t header[4] = {6, 20, 21, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(packet[4 + i], header[i]) << i;
  ASSERT_EQ(ListedCells(w.server, 20, 21, 6).size(), 157u);
  for (int a = 0; a < 6; ++a) EXPECT_EQ(packet[322 + a], 11 + a);  // 328 bytes in all
  EXPECT_EQ(RecordOf(w.server, 20, 21, 20, 21), std::make_pair(1, int{'@'}));
  EXPECT_EQ(RecordOf(w.server, 20, 21, 22, 23), std::make_pair(15, int{'w'}));
  EXPECT_EQ(RecordOf(w.server, 20, 21, 14, 21), std::make_pair(7, int{'.'}));
  // Seven rows up is the tip of the shape's northern arm, the first record in the packet.
  EXPECT_EQ(RecordOf(w.server, 20, 21, 20, 14), std::make_pair(7, int{'.'}));
}

TEST(MorkvalePacket, FewerCellsAtTheEdge) {
  ServerWorld w;
  w.server.SetLevel(OpenLevel(40, 40));
  struct Case { int x, y; size_t cells; };
  // A full shape is the viewer, four arms of 7 and four quarters of 32 cells. The corner keeps 1 +
  // 2 * 7 + 32 = 47, the east edge 1 + 3 * 7 + 2 * 32 = 86. At (5, 39) the bottom edge also leaves
  // 86, and the columns six and seven to the west cost 6 more.
  for (const Case& c : {Case{0, 0, 47}, Case{39, 20, 86}, Case{5, 39, 80}}) {
    w.server.PlaceCharacter(0, WithAttributes(Figure(c.x, c.y, kPlayer, 1, 1)));
    const int length = w.server.BuildSightPacket(0);
    const size_t cells = ListedCells(w.server, c.x, c.y, 6).size();
    EXPECT_EQ(cells, c.cells) << c.x << "," << c.y;
    EXPECT_EQ(static_cast<size_t>(length), 8 + 2 * cells + 6) << "the packet's length, " << c.x << "," << c.y;
    // The attributes have no fixed place, since cells off the level take no room: for the viewer
    // at (0, 0) they fill bytes 102 to 107 instead of 322 to 327.
    EXPECT_EQ(w.server.Packet()[8 + 2 * cells], 11) << "attributes follow the last listed cell";
    EXPECT_EQ(w.server.Packet()[8 + 2 * cells + 5], 16);
  }
}

TEST(MorkvalePacket, WallsHideWhatLiesBehindThem) {
  ServerWorld w;
  mv::LevelMap level = OpenLevel(40, 40);
  // The map is indexed by x first, so this is column 22 of row 20, in line with the viewer and the
  // hidden figure.
  level.tile[22][20] = 1;  // a wall two cells east
  w.server.SetLevel(level);
  w.server.PlaceCharacter(0, Figure(20, 20, kPlayer, 1, 1));
  w.server.PlaceCharacter(6, Figure(25, 20, 'w', 15, kStandStill));  // behind the wall: hidden
  w.server.PlaceCharacter(7, Figure(20, 17, 'w', 15, kStandStill));  // in the open: seen
  // The packet shows characters from their marks on the map, not from their positions, so without
  // this step the open figure at (20, 17) would be missing too.
  Mark(w.server);
  w.server.BuildSightPacket(0);
  EXPECT_EQ(RecordOf(w.server, 20, 20, 22, 20), std::make_pair(6, int{'#'})) << "the wall itself is seen";
  // Character 0 stands for a cell out of sight. The columns 23 to 27 are the rest of the shape's
  // eastern arm.
  for (int x = 23; x <= 27; ++x) EXPECT_EQ(RecordOf(w.server, 20, 20, x, 20).second, 0) << x;
  EXPECT_EQ(RecordOf(w.server, 20, 20, 25, 20).first, 15) << "a hidden cell still carries its colour";
  EXPECT_EQ(RecordOf(w.server, 20, 20, 20, 17), std::make_pair(15, int{'w'}));
  EXPECT_EQ(RecordOf(w.server, 20, 20, 21, 20).second, '.');
  // The offset (3, 1) steps back by (-1, 0) to (22, 21), which lies beside the wall and not on it.
  EXPECT_EQ(RecordOf(w.server, 20, 20, 23, 21).second, '.') << "off the wall's rays";
}

TEST(MorkvalePacket, TurnMailsThePacketBeforeTheMoves) {
  ServerWorld w;
  w.server.SetLevel(OpenLevel(40, 40));
  w.server.PlaceCharacter(0, Figure(10, 10, kPlayer, 1, 1));
  w.mailboxes.toServer[0][0] = 1;
  w.mailboxes.toServer[0][1] = 3;  // right
  // One turn takes the input, mails the packet with the old count and position, and moves the
  // characters; the checks below hold that order.
  w.server.RunTurn();
  EXPECT_EQ(w.server.Turn(), 1u);
  EXPECT_EQ(platform::ReadLe32(w.mailboxes.toClient[0]), 0u) << "the packet carries the turn before the increment";
  EXPECT_EQ(w.mailboxes.toClient[0][5], 10) << "and the position before the move";
  EXPECT_EQ(w.server.CharacterAt(0).x, 11);
  // No Mark ran before this turn, so the player's own cell still shows the floor.
  EXPECT_EQ(RecordOf(w.server, 10, 10, 10, 10).second, '.') << "turn 0's packet has no characters";
  // The size is kept as the largest coordinate, 39 for 40 columns, and at a fixed offset that does
  // not depend on the packet's length.
  EXPECT_EQ(platform::ReadLe16(w.mailboxes.toClient[0] + mv::kLevelLargestX), 39) << "the level's size beside it";
  EXPECT_EQ(platform::ReadLe16(w.mailboxes.toClient[0] + mv::kLevelLargestY), 39);
  EXPECT_EQ(w.server.MailedPacketLength(0), mv::kLargestPacket) << "a full sight shape in the open";
  // Nothing rewrote the client's mailbox between the turns, so the code 3 is still there.
  w.server.RunTurn();
  EXPECT_EQ(w.server.CharacterAt(0).x, 12) << "a held move is taken again in the next turn";
  // Occupant gives the character's index plus one, which leaves 0 for an empty cell.
  EXPECT_EQ(w.server.Occupant(12, 10, 0), 1);
}

TEST(MorkvaleServer, ClientMoveCodes) {
  ServerWorld w;
  w.server.SetLevel(OpenLevel(40, 40));
  w.server.PlaceCharacter(0, Figure(10, 10, kPlayer, 1, 1));
  struct Case { uint8_t sent; uint8_t taken; };
  // The order counts: 9 comes right after 8, so a server that ignored a bad code instead of taking
  // it as 0 would still hold 8.
  for (const Case& c : {Case{0, 0}, Case{8, 8}, Case{9, 0}, Case{200, 0}, Case{5, 5}}) {
    w.mailboxes.toServer[0][1] = c.sent;
    // Reads the mailboxes without moving anyone, so the taken code can be checked by itself.
    w.server.ServeLocalClients();
    EXPECT_EQ(w.server.CharacterAt(0).move, c.taken) << int{c.sent};
  }
  mv::Character off = Figure(10, 10, kPlayer, 1, 1);
  off.enabled = 0;
  // Differs from the 2 sent below, so that an untouched move can be told from a taken one.
  off.move = 5;
  w.server.PlaceCharacter(0, off);
  w.mailboxes.toServer[0][1] = 2;
  w.server.ServeLocalClients();
  EXPECT_EQ(w.server.CharacterAt(0).move, 5) << "a disabled character takes no input";
}

TEST(MorkvaleServer, MovesStopAtWallsCharactersAndTheEdge) {
  struct Case { int x, y, move, ex, ey; const char* why; };
  // Codes run clockwise from 1, up, to 8, up-left, and y grows downwards. From (4, 2) code 2 aims
  // at the wall (5, 1); from (4, 3) it aims at the free cell (5, 2).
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
    ServerWorld w;
    mv::LevelMap level = OpenLevel(10, 8);
    level.tile[5][1] = 1;
    w.server.SetLevel(level);
    w.server.PlaceCharacter(0, Figure(c.x, c.y, kPlayer, 1, 1));
    w.server.PlaceCharacter(1, Figure(3, 5, kPlayer, 1, 2));
    // Character 0 moves before character 1, so the latter's cell must be marked beforehand or the
    // last case would find (3, 5) empty.
    Mark(w.server);
    mv::Character mover = w.server.CharacterAt(0);
    mover.move = static_cast<uint8_t>(c.move);
    // The code is set after Mark, which is itself a round of moves and would have used it up too
    // early.
    w.server.PlaceCharacter(0, mover);
    w.server.MoveCharacters();
    EXPECT_EQ(w.server.CharacterAt(0).x, c.ex) << c.why;
    EXPECT_EQ(w.server.CharacterAt(0).y, c.ey) << c.why;
    EXPECT_EQ(w.server.Occupant(c.ex, c.ey, 0), 1) << c.why;
    // A blocked character is counted like one that moved.
    EXPECT_EQ(w.server.CharactersCounted(), 2) << c.why;
  }
}

TEST(MorkvaleServer, BlockingAboveFourStopsMovesAndSight) {
  struct Case { int block; bool blocks; };
  // 4 and 5 sit on either side of the limit, 0 and 9 at the ends of the range.
  for (const Case& c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{9, true}}) {
    ServerWorld w;
    w.tiles.blocking[1] = static_cast<uint8_t>(c.block);
    mv::LevelMap level = OpenLevel(20, 20);
    level.tile[11][10] = 1;  // right next to the player
    w.server.SetLevel(level);
    mv::Character player = Figure(10, 10, kPlayer, 1, 1);
    w.server.PlaceCharacter(0, player);
    // No character is marked yet, so the records show the tiles alone.
    w.server.BuildSightPacket(0);
    EXPECT_EQ(RecordOf(w.server, 10, 10, 11, 10).second, '#') << "the tile itself is seen, block " << c.block;
    EXPECT_EQ(RecordOf(w.server, 10, 10, 12, 10).second, c.blocks ? 0 : '.') << "behind it, block " << c.block;
    player.move = 3;  // right, onto it
    w.server.PlaceCharacter(0, player);
    w.server.MoveCharacters();
    EXPECT_EQ(w.server.CharacterAt(0).x, c.blocks ? 10 : 11) << "block " << c.block;
  }
}

TEST(MorkvaleServer, CharactersMoveInIndexOrder) {
  // These figures replace the marked ones at the same places. With the code set from the start,
  // Mark would already have moved them.
  auto right = [](int x, int control) {
    mv::Character c = Figure(x, 2, kPlayer, 1, control);
    c.move = 3;
    return c;
  };
  // A lower index moves first: it sees the old place of a higher one, which then moves on...
  ServerWorld a;
  a.server.SetLevel(OpenLevel(20, 5));
  a.server.PlaceCharacter(0, Figure(5, 2, kPlayer, 1, 1));
  a.server.PlaceCharacter(1, Figure(6, 2, kPlayer, 1, 2));
  Mark(a.server);
  a.server.PlaceCharacter(0, right(5, 1));
  a.server.PlaceCharacter(1, right(6, 2));
  a.server.MoveCharacters();
  // Character 0 aims at x = 6 while character 1 is still there and stays at 5; then character 1
  // goes on to 7.
  EXPECT_EQ(a.server.CharacterAt(0).x, 5);
  EXPECT_EQ(a.server.CharacterAt(1).x, 7);
  // ...while a higher index sees the new place of a lower one that has already moved.
  ServerWorld b;
  b.server.SetLevel(OpenLevel(20, 5));
  b.server.PlaceCharacter(1, Figure(5, 2, kPlayer, 1, 2));
  b.server.PlaceCharacter(0, Figure(6, 2, kPlayer, 1, 1));
  Mark(b.server);
  b.server.PlaceCharacter(1, right(5, 2));
  b.server.PlaceCharacter(0, right(6, 1));
  b.server.MoveCharacters();
  EXPECT_EQ(b.server.CharacterAt(0).x, 7);
  EXPECT_EQ(b.server.CharacterAt(1).x, 6);
  // Moving clears the mark on the cell left behind, which is what let character 1 follow into x =
  // 6.
  EXPECT_EQ(b.server.Occupant(5, 2, 0), 0);
}

TEST(MorkvaleServer, MonstersDrawTheirMovesFromTheSharedTable) {
  // Draws 0x1E & 7 = 6 (below 7: moves), then 0xC1 & 7 = 1: code 2, up-right.
  ServerWorld w(0);
  w.server.SetLevel(OpenLevel(20, 20));
  w.server.PlaceCharacter(4, Figure(10, 10, 'w', 15, 0));
  w.server.MoveCharacters();
  // The position is the next entry to be read: a move costs two draws, one to decide and one for
  // the direction, while staying costs one.
  EXPECT_EQ(w.random.Position(), 2);
  // The direction draw gives 0 to 7 and the code is one more, as code 0 means no move.
  EXPECT_EQ(w.server.CharacterAt(4).move, 2);
  EXPECT_EQ(w.server.CharacterAt(4).x, 11);
  EXPECT_EQ(w.server.CharacterAt(4).y, 9);
  // From entry 6: 0x87 & 7 = 7, it stays, with one draw.
  ServerWorld still(6);
  still.server.SetLevel(OpenLevel(20, 20));
  still.server.PlaceCharacter(4, Figure(11, 9, 'w', 15, 0));
  still.server.MoveCharacters();
  EXPECT_EQ(still.random.Position(), 7);
  EXPECT_EQ(still.server.CharacterAt(4).move, 0);
  EXPECT_EQ(still.server.CharacterAt(4).x, 11);
}

TEST(MorkvaleServer, MonstersSpreadWithoutSharingCells) {
  ServerWorld w;
  w.server.SetLevel(OpenLevel(40, 30));
  // Characters may be placed on one cell together; the rule against sharing applies to the moves
  // that follow.
  for (int i = 4; i <= 49; ++i) w.server.PlaceCharacter(i, Figure(22, 14, 'w', 15, 0));
  // These turns go unchecked, as the crowd of 46 needs time to leave its common cell.
  for (int t = 0; t < 60; ++t) w.server.MoveCharacters();
  // Once apart, no two share a cell again.
  for (int t = 0; t < 40; ++t) {
    w.server.MoveCharacters();
    bool taken[40][30] = {};
    int shared = 0;
    for (int i = 4; i <= 49; ++i) {
      const mv::Character& c = w.server.CharacterAt(i);
      // Must hold before the next lines, which use the position as an index into taken.
      ASSERT_TRUE(w.server.InsideLevel(c.x, c.y, 0));
      // Counts the later arrivals: three monsters on one cell would add 2.
      shared += taken[c.x][c.y];
      taken[c.x][c.y] = true;
    }
    EXPECT_EQ(shared, 0) << "turn " << t;
  }
}

// A player who joins stands on its slot's start cell, or on the nearest free floor cell when that
// one is taken (by a figure or a wall): rings of growing distance around it, each read row by
// row. With no free cell there is no join.
TEST(MorkvaleServer, AJoiningPlayerTakesItsStartCellOrTheNearestFreeFloor) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    const char* what;
    Cells figures, walls;
    int x, y;  // where slot 1's player stands; -1: it cannot join
  };
  // Slot 1 starts at (4, 5); its first ring runs from (3, 4) to (5, 6).
  Cells firstRing;
  // Nine cells, since the start cell in the middle is included.
  for (int y = 4; y <= 6; ++y)
    for (int x = 3; x <= 5; ++x) firstRing.push_back({x, y});
  Cells allButOne;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (x != 7 || y != 7) allButOne.push_back({x, y});
  // Each ring is read from its top row, so with the first one full the search begins the second,
  // (2, 3) to (6, 7), at (2, 3). Walls and figures count alike as taken.
  const Case cases[] = {
      {"its start cell free", {}, {}, 4, 5},
      {"its start cell taken by a figure", {{4, 5}}, {}, 3, 4},
      {"its start cell a wall", {}, {{4, 5}}, 3, 4},
      {"the ring's first cells taken", {{4, 5}, {3, 4}}, {{4, 4}}, 5, 4},
      {"the ring's last cell left", {{4, 5}, {3, 4}, {4, 4}, {5, 4}, {3, 5}, {5, 5}, {3, 6}}, {{4, 6}}, 5, 6},
      {"the whole first ring taken", firstRing, {}, 2, 3},
      {"a far corner left", {}, allButOne, 7, 7},
      {"no free cell", {}, [] {
         Cells all;
         for (int y = 0; y < 8; ++y)
           for (int x = 0; x < 8; ++x) all.push_back({x, y});
         return all;
       }(), -1, -1},
  };
  for (const Case& c : cases) {
    ServerWorld w;
    mv::LevelMap level = OpenLevel(8, 8);
    for (const auto& [x, y] : c.walls) level.tile[x][y] = 1;
    w.server.SetLevel(level);
    // Nine figures at most use the places 10 to 18, clear of slot 1.
    int index = 10;  // monsters' places, standing still
    for (const auto& [x, y] : c.figures) w.server.PlaceCharacter(index++, Figure(x, y, 'w', 15, kStandStill));
    // Puts the figures on the map; AddPlayer would otherwise find their cells free.
    Mark(w.server);
    const bool joined = w.server.AddPlayer(1);
    EXPECT_EQ(joined, c.x >= 0) << c.what;
    if (!joined) continue;
    EXPECT_EQ(w.server.CharacterAt(1).x, c.x) << c.what;
    EXPECT_EQ(w.server.CharacterAt(1).y, c.y) << c.what;
    // No turn has run since the join, so AddPlayer itself has marked the cell, with slot 1 as 2.
    EXPECT_EQ(w.server.Occupant(c.x, c.y, 0), 2) << c.what;
  }
}

TEST(MorkvaleServer, NewGamePlacesPlayerAndMonsters) {
  ServerWorld w;
  w.server.SetLevel(OpenLevel(40, 30));
  w.server.Populate();
  const mv::Character& player = w.server.CharacterAt(0);
  EXPECT_EQ(player.x, 2);
  EXPECT_EQ(player.y, 4);
  EXPECT_EQ(player.glyph, '@');
  EXPECT_EQ(player.controller, 1);
  int monsters = 0;
  for (int i = 0; i < mv::kCharacters; ++i) {
    const mv::Character& c = w.server.CharacterAt(i);
    // Controller 0 is what makes an enabled character a monster.
    if (!c.enabled || c.controller != 0) continue;
    ++monsters;
    // The monsters all start on one cell and spread by their own moves.
    EXPECT_EQ(c.x, 22);
    EXPECT_EQ(c.y, 14);
    EXPECT_EQ(c.glyph, 'w');
    EXPECT_EQ(c.color, 15);
  }
  EXPECT_EQ(monsters, 46);
  EXPECT_EQ(platform::ReadLe16(w.mailboxes.toClient[0] + mv::kLevelLargestX), 39)
      << "the client learns the level's size before the first turn";
  EXPECT_EQ(platform::ReadLe16(w.mailboxes.toClient[0] + mv::kLevelLargestY), 29);
  w.server.RunTurn();
  // The count is taken as the characters move: 46 monsters and the player, though the monsters
  // began on a shared cell.
  EXPECT_EQ(w.server.CharactersCounted(), 47);
}
