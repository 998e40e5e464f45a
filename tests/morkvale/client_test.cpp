// The client: decoding packets into the console, what it remembers, the camera at the map's
// edges, the status line and the move it sends; the server overview; the rasteriser and cursor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/morkvale/fixture.h"
#include "morkvale/gameclient.h"
#include "morkvale/gameserver.h"
#include "morkvale/globalvar.h"
#include "morkvale/render.h"

namespace mv = morkvale;
using morkvale_test::MakeOpenLevel;
using morkvale_test::PlaceCharacter;
using morkvale_test::UseEightByEightConsole;

namespace {

// One server turn and one client frame, as the frame loop runs them.
void TurnAndFrame() {
  mv::ProcGameServer();
  mv::ProcClient();
}

std::string ConsoleRow(int row, int from, int length) {
  std::string text;
  for (int x = from; x < from + length; ++x) text += static_cast<char>(mv::scch[mv::Cell(x, row)]);
  return text;
}

// A client packet with sight 0 for a player at (x, y), turn t.
void FakePacket(int x, int y, uint32_t t) {
  std::memset(mv::net_server_msg[0], 0, sizeof mv::net_server_msg[0]);
  mv::net_server_msg[0][0] = static_cast<uint8_t>(t);
  mv::net_server_msg[0][5] = static_cast<uint8_t>(x);
  mv::net_server_msg[0][6] = static_cast<uint8_t>(y);
}

}  // namespace

TEST(MorkvaleClient, DecodesThePacketAndRemembersWhatWasSeen) {
  UseEightByEightConsole();
  MakeOpenLevel(40, 30);  // no larger than the view: the camera stays at 0, 0 here
  mv::map[12][10][0] = 1;  // a wall two cells east of the player
  PlaceCharacter(0, 10, 10, '@', 1, 1);
  PlaceCharacter(4, 10, 7, 'w', 15, 4);  // a figure of an unused slot: it stands still
  mv::localclient[0] = 0;
  TurnAndFrame();  // turn 0's packet shows no characters yet
  TurnAndFrame();
  ASSERT_EQ(mv::camerax[0], 0);
  ASSERT_EQ(mv::cameray[0], 0);
  auto cell = [](int x, int y) { return mv::Cell(x - mv::camerax[0], y - mv::cameray[0]); };
  EXPECT_EQ(mv::scch[cell(mv::npc_x[0], 10)], '@');
  EXPECT_EQ(mv::sccl[cell(mv::npc_x[0], 10)], 1);
  EXPECT_EQ(mv::scch[cell(12, 10)], '#');
  EXPECT_EQ(mv::sccl[cell(12, 10)], 6);
  EXPECT_EQ(mv::scch[cell(14, 10)], 0) << "hidden behind the wall and never seen";
  EXPECT_EQ(mv::sccl[cell(14, 10)], mv::kRememberedColor);
  EXPECT_EQ(mv::scch[cell(35, 25)], 0) << "far away, never seen";
  EXPECT_EQ(mv::sccl[cell(35, 25)], mv::kRememberedColor);
  const int mx = mv::npc_x[4], my = mv::npc_y[4];
  EXPECT_EQ(mv::scch[cell(mx, my)], 'w');
  EXPECT_EQ(mv::sccl[cell(mx, my)], 15);
  EXPECT_EQ(mv::sccb[cell(mx, my)], 0);

  // The player goes where neither is in sight: what was seen stays, in the remembered colour.
  mv::npc_enabled[4] = 0;
  mv::npc_x[0] = 19;
  mv::npc_y[0] = 13;
  std::memset(mv::npc_vis, 0, sizeof mv::npc_vis);
  TurnAndFrame();
  EXPECT_EQ(mv::scch[cell(12, 10)], '#');
  EXPECT_EQ(mv::sccl[cell(12, 10)], mv::kRememberedColor);
  EXPECT_EQ(mv::scch[cell(mx, my)], 'w') << "a monster seen once leaves its character behind";
  EXPECT_EQ(mv::sccl[cell(mx, my)], mv::kRememberedColor);
}

TEST(MorkvaleClient, ShowsEverySeenCellAtItsMapPlaceWhereverTheCameraStands) {
  UseEightByEightConsole();
  MakeOpenLevel(128, 128);
  for (int i = 0; i < 128; ++i) mv::map[i][(i * 7) % 128][0] = 1;  // walls scattered on a diagonal
  mv::controlpad[0].direction = mv::kNoDirection;  // the player stands still
  // Near each corner and in the middle: the camera clamps, follows, or stops at 0.
  struct Case { int x, y; };
  for (const Case& c : {Case{3, 2}, Case{64, 70}, Case{125, 126}, Case{120, 5}, Case{6, 118}}) {
    std::memset(mv::map_memory, 0, sizeof mv::map_memory);
    std::memset(mv::npc_vis, 0, sizeof mv::npc_vis);
    PlaceCharacter(0, c.x, c.y, '@', 1, 1);
    mv::localclient[0] = 0;
    mv::ProcGameServer();  // marks the player
    mv::ProcGameServer();  // its packet now shows the player too
    mv::ProcClient();
    int shown = 0, wrong = 0;
    for (int i = 0; i < 29; ++i)
      for (int j = 0; j < 40; ++j) {
        const int mx = j + mv::camerax[0], my = i + mv::cameray[0];
        const uint8_t ch = mv::scch[mv::Cell(j, i)];
        if (ch == 0) continue;
        ++shown;
        const int expected = mv::npc_vis[mx][my][0] ? mv::npc_char[mv::npc_vis[mx][my][0] - 1]
                                                    : mv::tilechar[mv::map[mx][my][0]];
        wrong += ch != expected;
      }
    EXPECT_EQ(wrong, 0) << c.x << "," << c.y;
    EXPECT_GT(shown, 20) << c.x << "," << c.y;
    EXPECT_EQ(mv::scch[mv::Cell(mv::cursor_x, mv::cursor_y)], '@') << c.x << "," << c.y;
  }
}

TEST(MorkvaleClient, CameraStopsAtTheMapEdges) {
  UseEightByEightConsole();  // 40 columns, 29 view rows
  MakeOpenLevel(128, 128);
  struct Case { int x, y, cx, cy; };
  for (const Case& c : {Case{2, 4, 0, 0}, Case{20, 14, 0, 0}, Case{60, 50, 40, 36},
                        Case{120, 120, 88, 99}, Case{127, 0, 88, 0}}) {
    FakePacket(c.x, c.y, 1);
    mv::ProcClient();
    EXPECT_EQ(mv::camerax[0], c.cx) << c.x << "," << c.y;
    EXPECT_EQ(mv::cameray[0], c.cy) << c.x << "," << c.y;
    EXPECT_EQ(mv::cursor_x, c.x - c.cx) << "the cursor marks the player's cell";
    EXPECT_EQ(mv::cursor_y, c.y - c.cy);
  }
  // A map smaller than the view: cells beyond its right and bottom edges show blanks.
  MakeOpenLevel(20, 12);
  mv::tilechar[0] = ' ';
  mv::scch[mv::Cell(30, 5)] = 'Z';
  mv::scch[mv::Cell(5, 20)] = 'Z';
  FakePacket(15, 8, 2);
  mv::ProcClient();
  EXPECT_EQ(mv::camerax[0], 0);
  EXPECT_EQ(mv::cameray[0], 0);
  EXPECT_EQ(mv::scch[mv::Cell(30, 5)], ' ');
  EXPECT_EQ(mv::scch[mv::Cell(5, 20)], ' ');
}

TEST(MorkvaleClient, StatusLineAndMoves) {
  UseEightByEightConsole();
  MakeOpenLevel(60, 60);
  for (int x = 0; x < 40; ++x) mv::scch[mv::Cell(x, 29)] = 'Q';
  FakePacket(33, 44, 3);
  mv::controlpad[0].direction = 2;
  mv::ProcClient();
  const std::string status = "Player0 X:33 Y:44 Turn:3";
  EXPECT_EQ(ConsoleRow(29, 0, 40), status + std::string(40 - status.size(), ' '));
  EXPECT_EQ(mv::sccl[mv::Cell(0, 29)], mv::kStatusColor);
  EXPECT_EQ(mv::net_client_msg[0][0], 1);
  EXPECT_EQ(mv::net_client_msg[0][1], 3) << "direction right is move code 3";

  // A new turn drops the pending move; a held direction sets it again in the same frame.
  mv::controlpad[0].direction = mv::kNoDirection;
  mv::ProcClient();
  EXPECT_EQ(mv::net_client_msg[0][1], 3) << "no new turn: the move stays pending";
  FakePacket(33, 44, 4);
  mv::ProcClient();
  EXPECT_EQ(mv::net_client_msg[0][0], 0);
  EXPECT_EQ(mv::net_client_msg[0][1], 0);
  FakePacket(33, 44, 5);
  mv::controlpad[0].direction = 7;
  mv::ProcClient();
  EXPECT_EQ(mv::net_client_msg[0][1], 8);
  EXPECT_EQ(mv::playerlastturn[0], 5);
}

TEST(MorkvaleClient, ServerOverview) {
  UseEightByEightConsole();
  MakeOpenLevel(30, 20);
  PlaceCharacter(7, 3, 2, 'w', 15, 0);
  morkvale_test::MarkCharacters();
  mv::npcs = 1;
  mv::controlpad[0].direction = mv::kNoDirection;
  mv::RenderServer();
  EXPECT_EQ(mv::scch[mv::Cell(3, 2)], 'w');
  EXPECT_EQ(mv::sccl[mv::Cell(3, 2)], 15);
  EXPECT_EQ(mv::scch[mv::Cell(4, 2)], '.');
  EXPECT_EQ(mv::sccl[mv::Cell(35, 2)], 0) << "outside the level";
  EXPECT_EQ(ConsoleRow(29, 0, 23), "OnLine: 0 Npc: 1 Lvl: 0");
  mv::controlpad[0].direction = 3;  // down-right moves the overview both ways
  mv::RenderServer();
  EXPECT_EQ(mv::servercamerax, 1);
  EXPECT_EQ(mv::servercameray, 1);
  EXPECT_EQ(mv::scch[mv::Cell(2, 1)], 'w');
}

TEST(MorkvaleRender, ConsoleRasterMatchesTheGlyphsAndBlinksTheCursor) {
  morkvale_test::StartGame();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const int cell = mv::Cell(x, y);
      mv::scch[cell] = static_cast<uint8_t>(x * 7 + y * 13);
      mv::sccl[cell] = static_cast<uint8_t>(x + 1);
      mv::sccb[cell] = static_cast<uint8_t>(200 + y);
    }
  mv::cursor_x = 5;
  mv::cursor_y = 6;
  mv::scch[mv::Cell(5, 6)] = 0;  // a blank cell under the cursor
  mv::curgametick = 0;  // cursor off
  mv::RenderConsole();
  int mismatches = 0;
  for (int sy = 0; sy < 240; ++sy)
    for (int sx = 0; sx < 320; ++sx) {
      const int cell = mv::Cell(sx / 8, sy / 8);
      const int code = mv::scch[cell];
      const bool on = mv::fontdata[((code / 16) * 8 + sy % 8) * 128 + (code % 16) * 8 + sx % 8];
      mismatches += mv::scrbuf[sy * 320 + sx] != (on ? mv::sccl[cell] : mv::sccb[cell]);
    }
  EXPECT_EQ(mismatches, 0);
  const int bottom = (6 * 8 + 7) * 320 + 5 * 8;  // last pixel row of the cursor's cell
  const uint8_t before = mv::scrbuf[bottom + 3];
  mv::curgametick = 256;  // on for 256 ms of every 512
  mv::RenderConsole();
  EXPECT_EQ(mv::scrbuf[bottom + 3], mv::sccl[mv::Cell(5, 6)]);
  EXPECT_NE(before, mv::scrbuf[bottom + 3]);
  mv::curgametick = 512;
  mv::RenderConsole();
  EXPECT_EQ(mv::scrbuf[bottom + 3], before);
}

TEST(MorkvaleRender, ClipsGlyphsThatDoNotFitTheScreen) {
  // A 12 x 12 glyph size: 26 x 20 cells; the slow path draws them pixel by pixel.
  mv::fontx = mv::fonty = 192;
  mv::charx = mv::chary = 12;
  std::memset(mv::fontdata, 1, 192 * 192);
  mv::PrepareFontMasks();
  for (int i = 0; i < mv::kConsoleSize * mv::kConsoleSize; ++i) mv::sccl[i] = 9;
  mv::cursor_x = 255;  // the cursor far off the screen draws nothing
  mv::cursor_y = 255;
  mv::curgametick = 256;
  mv::RenderConsole();
  EXPECT_EQ(mv::scrbuf[0], 9);
  EXPECT_EQ(mv::scrbuf[239 * 320 + 311], 9);
  EXPECT_EQ(mv::scrbuf[239 * 320 + 312], 0) << "columns past the last whole cell stay untouched";
  EXPECT_EQ(mv::scrbuf[240 * 320], 0) << "nothing below the screen";
}
