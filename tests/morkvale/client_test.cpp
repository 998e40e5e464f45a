// The client: decoding packets into the console, what it remembers, the camera at the map's
// edges, the status line and the move it sends; the server's overview.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "morkvale/client.h"
#include "morkvale/console.h"
#include "morkvale/display.h"
#include "morkvale/pad.h"
#include "morkvale/server_overview.h"
#include "platform/byte_order.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;
using morkvale_test::Figure;
using morkvale_test::OpenLevel;
using morkvale_test::ServerWorld;

namespace {

constexpr int kWidth = mv::kScreenWidth;
constexpr int kHeight = mv::kScreenHeight;

// A client of slot 0 on a world's mailboxes, drawing into a 40 x 30 console.
struct ClientWorld : ServerWorld {
  ClientWorld() { morkvale_test::UseEightByEightFont(console); }
  mv::Console console;
  mv::Client client{0, tiles, mailboxes};
  mv::PadRecord pad;  // no direction held

  void Frame() { client.Frame(pad, console, kWidth, kHeight); }
  void TurnAndFrame() {
    server.RunTurn();
    Frame();
  }
  // The console cell showing map cell (x, y).
  uint8_t GlyphAt(int x, int y) const { return console.Glyph(x - client.CameraX(), y - client.CameraY()); }
  uint8_t ColorAt(int x, int y) const { return console.Foreground(x - client.CameraX(), y - client.CameraY()); }
  std::string Row(int row, int from, int length) const {
    std::string text;
    for (int x = from; x < from + length; ++x) text += static_cast<char>(console.Glyph(x, row));
    return text;
  }
  // A packet with sight 0 for a player at (x, y), turn t, on a level of largestX x largestY.
  void FakePacket(int x, int y, uint32_t t, int largestX, int largestY) {
    uint8_t* box = mailboxes.toClient[0];
    std::memset(box, 0, mv::kServerMailboxSize);
    platform::WriteLe32(box, t);
    box[mv::kPacketX] = static_cast<uint8_t>(x);
    box[mv::kPacketY] = static_cast<uint8_t>(y);
    platform::WriteLe16(box + mv::kLevelLargestX, static_cast<uint16_t>(largestX));
    platform::WriteLe16(box + mv::kLevelLargestY, static_cast<uint16_t>(largestY));
    box[mv::kPacketSent] = 1;
  }
};

}  // namespace

TEST(MorkvaleClient, DecodesThePacketAndRemembersWhatWasSeen) {
  ClientWorld w;
  mv::LevelMap level = OpenLevel(40, 30);  // no larger than the view: the camera stays at 0, 0
  level.tile[12][10] = 1;                   // a wall two cells east of the player
  w.server.SetLevel(level);
  w.server.PlaceCharacter(0, Figure(10, 10, '@', 1, 1));
  w.server.PlaceCharacter(4, Figure(10, 7, 'w', 15, 4));  // a figure of an unused slot: it stands still
  w.TurnAndFrame();  // turn 0's packet shows no characters yet
  w.TurnAndFrame();
  ASSERT_EQ(w.client.CameraX(), 0);
  ASSERT_EQ(w.client.CameraY(), 0);
  EXPECT_EQ(w.GlyphAt(10, 10), '@');
  EXPECT_EQ(w.ColorAt(10, 10), 1);
  EXPECT_EQ(w.GlyphAt(12, 10), '#');
  EXPECT_EQ(w.ColorAt(12, 10), 6);
  EXPECT_EQ(w.GlyphAt(14, 10), 0) << "hidden behind the wall and never seen";
  EXPECT_EQ(w.ColorAt(14, 10), mv::kRememberedColor);
  EXPECT_EQ(w.GlyphAt(35, 25), 0) << "far away, never seen";
  EXPECT_EQ(w.ColorAt(35, 25), mv::kRememberedColor);
  EXPECT_EQ(w.GlyphAt(10, 7), 'w');
  EXPECT_EQ(w.ColorAt(10, 7), 15);
  EXPECT_EQ(w.console.Background(10, 7), 0);
  EXPECT_EQ(w.client.Remembered(12, 10), '#');

  // The player goes where neither is in sight: what was seen stays, in the remembered colour.
  mv::Character gone = Figure(10, 7, 'w', 15, 4);
  gone.enabled = 0;
  w.server.PlaceCharacter(4, gone);
  w.pad.direction = 4;  // down, turn after turn
  w.Frame();
  for (int t = 0; t < 3; ++t) w.TurnAndFrame();
  w.pad.direction = 2;  // then right
  w.Frame();
  for (int t = 0; t < 9; ++t) w.TurnAndFrame();
  w.pad.direction = mv::kNoDirection;
  w.mailboxes.toServer[0][1] = 0;
  w.TurnAndFrame();  // the packet of the place reached
  ASSERT_EQ(w.client.PlayerX(), 19);
  ASSERT_EQ(w.client.PlayerY(), 13);
  EXPECT_EQ(w.GlyphAt(12, 10), '#');
  EXPECT_EQ(w.ColorAt(12, 10), mv::kRememberedColor);
  EXPECT_EQ(w.GlyphAt(10, 7), 'w') << "a monster seen once leaves its character behind";
  EXPECT_EQ(w.ColorAt(10, 7), mv::kRememberedColor);
}

TEST(MorkvaleClient, ShowsEverySeenCellAtItsMapPlaceWhereverTheCameraStands) {
  mv::LevelMap level = OpenLevel(128, 128);
  for (int i = 0; i < 128; ++i) level.tile[i][(i * 7) % 128] = 1;  // walls scattered on a diagonal
  // Near each corner and in the middle: the camera clamps, follows, or stops at 0.
  struct Case { int x, y; };
  for (const Case& c : {Case{3, 2}, Case{64, 70}, Case{125, 126}, Case{120, 5}, Case{6, 118}}) {
    ClientWorld w;
    w.server.SetLevel(level);
    w.server.PlaceCharacter(0, Figure(c.x, c.y, '@', 1, 1));
    w.server.RunTurn();  // marks the player
    w.TurnAndFrame();    // its packet now shows the player too
    int shown = 0, wrong = 0;
    for (int i = 0; i < 29; ++i)
      for (int j = 0; j < 40; ++j) {
        const int mx = j + w.client.CameraX(), my = i + w.client.CameraY();
        const uint8_t glyph = w.console.Glyph(j, i);
        if (glyph == 0) continue;
        ++shown;
        const int who = w.server.Occupant(mx, my, 0);
        const int expected = who ? w.server.CharacterAt(who - 1).glyph : w.tiles.glyph[w.server.TileAt(mx, my, 0)];
        wrong += glyph != expected;
      }
    EXPECT_EQ(wrong, 0) << c.x << "," << c.y;
    EXPECT_GT(shown, 20) << c.x << "," << c.y;
    EXPECT_EQ(w.console.Glyph(w.console.CursorX(), w.console.CursorY()), '@') << c.x << "," << c.y;
  }
}

TEST(MorkvaleClient, CameraStopsAtTheMapEdges) {
  ClientWorld w;  // 40 columns, 29 view rows
  struct Case { int x, y, cx, cy; };
  for (const Case& c : {Case{2, 4, 0, 0}, Case{20, 14, 0, 0}, Case{60, 50, 40, 36},
                        Case{120, 120, 88, 99}, Case{127, 0, 88, 0}}) {
    w.FakePacket(c.x, c.y, 1, 127, 127);
    w.Frame();
    EXPECT_EQ(w.client.CameraX(), c.cx) << c.x << "," << c.y;
    EXPECT_EQ(w.client.CameraY(), c.cy) << c.x << "," << c.y;
    EXPECT_EQ(w.console.CursorX(), c.x - c.cx) << "the cursor marks the player's cell";
    EXPECT_EQ(w.console.CursorY(), c.y - c.cy);
  }
  // A map smaller than the view: cells beyond its right and bottom edges show tile 0's blank.
  w.tiles.glyph[0] = ' ';
  w.console.SetGlyph(30, 5, 'Z');
  w.console.SetGlyph(5, 20, 'Z');
  w.FakePacket(15, 8, 2, 19, 11);
  w.Frame();
  EXPECT_EQ(w.client.CameraX(), 0);
  EXPECT_EQ(w.client.CameraY(), 0);
  EXPECT_EQ(w.console.Glyph(30, 5), ' ');
  EXPECT_EQ(w.console.Glyph(5, 20), ' ');
  // A level larger than the client can remember is read as the largest it can.
  w.FakePacket(200, 200, 3, 60000, 60000);
  w.Frame();
  EXPECT_EQ(w.client.CameraX(), 88);
  EXPECT_EQ(w.client.CameraY(), 99);
}

TEST(MorkvaleClient, StatusLineAndMoves) {
  ClientWorld w;
  for (int x = 0; x < 40; ++x) w.console.SetGlyph(x, 29, 'Q');
  w.FakePacket(33, 44, 3, 59, 59);
  w.pad.direction = 2;
  w.Frame();
  const std::string status = "Player0 X:33 Y:44 Turn:3";
  EXPECT_EQ(w.Row(29, 0, 40), status + std::string(40 - status.size(), ' '));
  EXPECT_EQ(w.console.Foreground(0, 29), mv::kStatusColor);
  EXPECT_EQ(w.mailboxes.toServer[0][0], 1);
  EXPECT_EQ(w.mailboxes.toServer[0][1], 3) << "direction right is move code 3";

  // A new turn drops the pending move; a held direction sets it again in the same frame.
  w.pad.direction = mv::kNoDirection;
  w.Frame();
  EXPECT_EQ(w.mailboxes.toServer[0][1], 3) << "no new turn: the move stays pending";
  w.FakePacket(33, 44, 4, 59, 59);
  w.Frame();
  EXPECT_EQ(w.mailboxes.toServer[0][0], 0);
  EXPECT_EQ(w.mailboxes.toServer[0][1], 0);
  w.FakePacket(33, 44, 5, 59, 59);
  w.pad.direction = 7;
  w.Frame();
  EXPECT_EQ(w.mailboxes.toServer[0][1], 8);
  EXPECT_EQ(w.client.TurnShown(), 5);
}

TEST(MorkvaleClient, ServerOverview) {
  ClientWorld w;
  w.server.SetLevel(OpenLevel(30, 20));
  w.server.PlaceCharacter(7, Figure(3, 2, 'w', 15, 4));
  w.server.MoveCharacters();
  mv::ServerOverview overview;
  overview.Frame(w.server, w.tiles, mv::kNoDirection, w.console, kWidth, kHeight);
  EXPECT_EQ(w.console.Glyph(3, 2), 'w');
  EXPECT_EQ(w.console.Foreground(3, 2), 15);
  EXPECT_EQ(w.console.Glyph(4, 2), '.');
  EXPECT_EQ(w.console.Foreground(35, 2), 0) << "outside the level";
  EXPECT_EQ(w.Row(29, 0, 23), "OnLine: 0 Npc: 1 Lvl: 0");
  overview.Frame(w.server, w.tiles, 3, w.console, kWidth, kHeight);  // down-right moves both ways
  EXPECT_EQ(overview.CameraX(), 1);
  EXPECT_EQ(overview.CameraY(), 1);
  EXPECT_EQ(w.console.Glyph(2, 1), 'w');
}
