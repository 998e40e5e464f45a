// The main menu's MULTIPLAYER GAME page in a whole headless game: opened by item 1 and left by
// BACK; HOST GAME shares the dungeon; JOIN takes an address typed or picked, joins a loopback
// server, remembers the address, and shows why a join failed or a game ended, while the game on
// this machine goes on.
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "morkvale/host_addresses.h"
#include "morkvale/main_loop.h"
#include "platform/testing.h"
#include "tests/morkvale/fixture.h"
#include "tests/morkvale/net_fixture.h"

namespace mv = morkvale;

namespace {

constexpr Uint32 kFrameMs = 16;
constexpr uint32_t kLimitMs = 5000;

class NetPage : public morkvale_test::GameTest {
 protected:
  void Frame(int button = -1) {
    if (button >= 0) platform::PushButton(button, true);
    game.RunFrame();
    if (button >= 0) platform::PushButton(button, false);
    platform::AdvanceClock(kFrameMs);
  }
  void Type(SDLKey key) {
    platform::PushKey(key, true);
    Frame();
    platform::PushKey(key, false);
    Frame();
  }
  // The menu, item 1 chosen, its fade waited out.
  void OpenPage() {
    StartGame();
    game.SetPageHosting(0, true);
    Frame(platform::kStart);
    Frame(platform::kDown);
    Frame(platform::kA);
    for (int i = 0; i < 70; ++i) Frame();
    ASSERT_TRUE(game.NetPageOpen());
  }
  // Frames (and the server's network, when there is one) until `done`, bounded in real time.
  bool FramesUntil(const std::function<bool()>& done, mv::NetServer* server = nullptr, uint32_t limitMs = kLimitMs) {
    const uint32_t start = enet_time_get();
    while (!done()) {
      if (enet_time_get() - start > limitMs) return false;
      if (server) server->Service(1);
      Frame();
    }
    return true;
  }
  std::string Row(int row) const {
    std::string text;
    for (int x = 0; x < 40; ++x) text += static_cast<char>(game.GetConsole().Glyph(x, row));
    return text;
  }
  // JOIN GAME, the port typed after the offered address, A.
  void JoinOnPort(uint16_t port) {
    Frame(platform::kDown);
    Frame(platform::kA);
    ASSERT_TRUE(game.GetNetPage().EnteringAddress());
    ASSERT_EQ(game.GetNetPage().Address(), "127.0.0.1");
    Type(SDLK_SEMICOLON);
    for (const char digit : std::to_string(port)) Type(static_cast<SDLKey>(SDLK_0 + (digit - '0')));
    ASSERT_EQ(game.GetNetPage().Address(), "127.0.0.1:" + std::to_string(port));
    Frame(platform::kA);
  }
  std::unique_ptr<morkvale_test::DungeonData> data = morkvale_test::LoadDungeon();
};

}  // namespace

// A friend joins a host at one of its IPv4 addresses that are up, not at the loopback (nor at an
// IPv6 address, which ENet cannot reach); a machine without one is named, and one without a name
// offers the loopback.
TEST(HostAddresses, FriendsJoinTheMachinesIpv4AddressesOrItsName) {
  struct Case {
    const char* what;
    std::vector<mv::InterfaceAddress> interfaces;
    std::string hostName;
    std::vector<std::string> chosen;
  };
  const mv::InterfaceAddress lo{"127.0.0.1", true, true, true}, eth{"192.168.0.7", true, false, true},
      wifi{"10.0.0.5", true, false, true}, down{"10.9.9.9", true, false, false}, v6{"fe80::1", false, false, true};
  const Case cases[] = {
      {"a network card", {lo, eth}, "attic", {"192.168.0.7"}},
      {"two, in the system's order", {lo, wifi, v6, eth}, "attic", {"10.0.0.5", "192.168.0.7"}},
      {"one address on two interfaces", {eth, eth}, "attic", {"192.168.0.7"}},
      {"an interface that is down", {lo, down}, "attic", {"attic"}},
      {"IPv6 only", {lo, v6}, "attic", {"attic"}},
      {"no interface, no name", {}, "", {"127.0.0.1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(mv::ChooseHostAddresses(c.interfaces, c.hostName), c.chosen) << c.what;
  EXPECT_EQ(mv::JoinAtLine({"192.168.0.7", "10.0.0.5"}, 27960), "friends join at 192.168.0.7:27960, 10.0.0.5:27960");
}

TEST_F(NetPage, ItemOneOpensThePageAndBackReturnsToTheMenu) {
  OpenPage();
  Frame();
  EXPECT_EQ(Row(1).substr(2, 16), "MULTIPLAYER GAME");
  EXPECT_NE(Row(4).find("no shared game"), std::string::npos);
  Frame(platform::kUp);  // from HOST GAME up to BACK
  Frame(platform::kA);
  EXPECT_FALSE(game.NetPageOpen());
  EXPECT_TRUE(game.MenuOpen());
}

TEST_F(NetPage, HostGameSharesTheDungeonAndShowsThePlayers) {
  GameTest::data.Dir().Write(mv::kClientConfigFile, "320 240 0\nname Ada\n");
  OpenPage();
  Frame(platform::kA);
  ASSERT_NE(game.GetNetServer(), nullptr);
  Frame();
  // Where friends join: the machine's first address with the port, the others below it.
  const std::vector<std::string> addresses = mv::HostAddresses();
  ASSERT_FALSE(addresses.empty());
  const std::string port = std::to_string(game.GetNetServer()->Port());
  EXPECT_EQ(Row(4).substr(2, 12 + addresses[0].size() + port.size()), "hosting on " + addresses[0] + ":" + port);
  if (addresses.size() > 1) {
    EXPECT_EQ(Row(5).substr(2, 5 + addresses[1].size()), "also " + addresses[1]);
  }
  EXPECT_EQ(Row(6).substr(2, 21), "Ada               you");
  EXPECT_EQ(Row(7).substr(2, 19), "PLAYER 1          -");
  morkvale_test::TestPlayer friendPlayer;
  friendPlayer.name = "Bo the Bold";
  friendPlayer.Join(game.GetNetServer()->Port(), data->Sum());
  ASSERT_TRUE(morkvale_test::PumpUntil(
      nullptr, {&friendPlayer},
      [&] {
        Frame();
        return friendPlayer.Playing();
      },
      kLimitMs));
  Frame();
  EXPECT_EQ(friendPlayer.net.Slot(), 1);
  EXPECT_EQ(Row(7).substr(2, 18), "Bo the Bold       ");
  EXPECT_NE(Row(7).find(" ms"), std::string::npos);
  // The friend hears the host's name and its own.
  ASSERT_TRUE(morkvale_test::PumpUntil(
      nullptr, {&friendPlayer},
      [&] {
        Frame();
        return std::string(friendPlayer.net.Names().name[1]) == "Bo the Bold";
      },
      kLimitMs));
  EXPECT_STREQ(friendPlayer.net.Names().name[0], "Ada");
}

// A player who joined from the page and opens it again sees who plays, by name, with round trips.
TEST_F(NetPage, AJoinedPlayersPageShowsThePlayersByName) {
  GameTest::data.Dir().Write(mv::kClientConfigFile, "320 240 0\nname Cy\n");
  morkvale_test::LoopbackServer server(*data);
  morkvale_test::TestPlayer first;
  first.name = "Ada";
  ASSERT_TRUE(morkvale_test::JoinInOrder(&server.net, {&first}, server.Port(), data->Sum(), kLimitMs));
  OpenPage();
  JoinOnPort(server.Port());
  ASSERT_TRUE(FramesUntil([&] { return !game.MenuOpen(); }, &server.net));
  ASSERT_EQ(game.GetNetClient()->Slot(), 1);
  server.Turn();
  ASSERT_TRUE(FramesUntil([&] { return game.GetClient().TurnShown() == 0; }, &server.net));
  Frame(platform::kStart);
  Frame(platform::kA);  // the menu keeps its item: MULTIPLAYER GAME
  ASSERT_TRUE(FramesUntil([&] { return game.NetPageOpen() && Row(6).find("Ada") != std::string::npos; }, &server.net));
  EXPECT_NE(Row(4).find("joined 127.0.0.1:" + std::to_string(server.Port())), std::string::npos);
  EXPECT_EQ(Row(6).substr(2, 18), "Ada               ");
  EXPECT_NE(Row(6).find(" ms"), std::string::npos);
  EXPECT_EQ(Row(7).substr(2, 21), "Cy                you");
  EXPECT_EQ(Row(8).substr(2, 19), "PLAYER 2          -");
  EXPECT_STREQ(server.net.PlayerName(1), "Cy");
  EXPECT_TRUE(game.NetPageOpen()) << "the page stays while the player looks at it";
}

TEST_F(NetPage, JoinTakesTheTypedAddressRemembersItAndPlays) {
  morkvale_test::LoopbackServer server(*data);
  OpenPage();
  JoinOnPort(server.Port());
  ASSERT_TRUE(FramesUntil([&] { return !game.MenuOpen(); }, &server.net));
  ASSERT_NE(game.GetNetClient(), nullptr);
  EXPECT_EQ(game.GetNetClient()->Slot(), 0);
  std::ifstream remembered(mv::kLastAddressFile);
  std::string line;
  std::getline(remembered, line);
  EXPECT_EQ(line, "127.0.0.1:" + std::to_string(server.Port()));
  EXPECT_EQ(mv::ReadLastAddress(), line);
  // The host's turns are drawn: the status line names the slot.
  server.Turn();
  ASSERT_TRUE(
      FramesUntil([&] { return game.GetClient().TurnShown() == 0 && Row(29).rfind("Player0", 0) == 0; }, &server.net));
}

TEST_F(NetPage, AFailedJoinIsShownOnThePageAndTheGameGoesOn) {
  // A bound loopback port that never answers.
  morkvale_test::LoopbackServer silent(*data);
  OpenPage();
  JoinOnPort(silent.Port());
  const std::string reason = "cannot reach 127.0.0.1:" + std::to_string(silent.Port());
  ASSERT_TRUE(FramesUntil([&] { return game.GetNetPage().Message() == reason; }, nullptr, mv::kReachLimitMs + 2000));
  EXPECT_TRUE(game.NetPageOpen());
  EXPECT_TRUE(game.Running());
  EXPECT_EQ(game.GetNetClient(), nullptr);
}

TEST_F(NetPage, AHostThatGoesAwayBringsThePageBackWithConnectionLost) {
  auto server = std::make_unique<morkvale_test::LoopbackServer>(*data);
  OpenPage();
  JoinOnPort(server->Port());
  ASSERT_TRUE(FramesUntil([&] { return !game.MenuOpen(); }, &server->net));
  server.reset();
  ASSERT_TRUE(FramesUntil([&] { return game.NetPageOpen(); }, nullptr, mv::kSilenceLimitMs + 2000));
  EXPECT_EQ(game.GetNetPage().Message(), "connection lost");
  EXPECT_TRUE(game.Running());
}

// A join from the command line whose host goes away comes back to the page as one from the page
// does: "connection lost" on it, and the game on this machine goes on.
TEST_F(NetPage, ACommandLineJoinWhoseHostGoesAwayBringsThePageBack) {
  auto server = std::make_unique<morkvale_test::LoopbackServer>(*data);
  StartGame();
  mv::NetPlay join;
  join.role = mv::NetRole::Join;
  join.host = "127.0.0.1";
  join.port = server->Port();
  ASSERT_TRUE(game.StartNetwork(join));
  ASSERT_TRUE(FramesUntil([&] { return game.GetNetClient()->GetState() == mv::NetClient::State::Playing; },
                          &server->net));
  server->Turn();
  ASSERT_TRUE(FramesUntil([&] { return game.GetClient().TurnShown() == 0; }, &server->net));
  EXPECT_FALSE(game.NetPageOpen());
  server.reset();
  ASSERT_TRUE(FramesUntil([&] { return game.NetPageOpen(); }, nullptr, mv::kSilenceLimitMs + 2000));
  EXPECT_EQ(game.GetNetPage().Message(), "connection lost");
  EXPECT_EQ(game.GetNetClient(), nullptr);
  EXPECT_TRUE(game.Running());
  EXPECT_EQ(game.ExitStatus(), 0);
  Frame(platform::kUp);  // BACK: the main menu, over this machine's own dungeon
  Frame(platform::kA);
  ASSERT_FALSE(game.NetPageOpen());
  EXPECT_TRUE(game.MenuOpen());
}

// The remembered address is read only from a small regular file: a pipe, a device or a directory
// in its place is refused at once and named, as is a file too large or holding no address; a
// missing one is no problem. A save that fails is named with the file and why.
TEST_F(NetPage, TheLastAddressIsReadOnlyFromASmallRegularFileAndAFailedSaveIsNamed) {
  StartGame();
  const std::string path = mv::kLastAddressFile;
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string read;
    std::string said;  // on standard error, "" for nothing
  };
  const Case cases[] = {
      {"missing", [] {}, "", ""},
      {"an address", [&] { std::ofstream(path) << "10.0.0.5:27961\n"; }, "10.0.0.5:27961", ""},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "", "not a regular file"},
      {"/dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }, "", "not a regular file"},
      {"a directory", [&] { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }, "", "not a regular file"},
      {"too large", [&] { std::ofstream(path) << std::string(200, '1'); }, "", "larger than"},
      {"no address", [&] { std::ofstream(path) << "10.0.0.5:port\n"; }, "", "not an address"},
  };
  for (const Case& c : cases) {
    std::remove(path.c_str());
    rmdir(path.c_str());
    c.make();
    testing::internal::CaptureStderr();
    EXPECT_EQ(mv::ReadLastAddress(), c.read) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.said.empty()) {
      EXPECT_EQ(said, "") << c.what;
    } else {
      EXPECT_EQ(said.rfind("morkvale: cannot read " + path + ": ", 0), 0u) << c.what << ": " << said;
      EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    }
  }
  // A directory where the file goes: the save fails and says so.
  std::remove(path.c_str());
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(mv::SaveLastAddress("10.0.0.5"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("morkvale: cannot write " + path + ": ", 0), 0u) << said;
  rmdir(path.c_str());
  EXPECT_TRUE(mv::SaveLastAddress("10.0.0.5"));
  EXPECT_EQ(mv::ReadLastAddress(), "10.0.0.5");
}

TEST_F(NetPage, ThePadPicksAnAddressAndABadOneIsNamed) {
  OpenPage();
  Frame(platform::kDown);
  Frame(platform::kA);
  // The cursor stands on the last character: up picks the next one, right grows the address.
  Frame(platform::kUp);
  EXPECT_EQ(game.GetNetPage().Address(), "127.0.0.2");
  Frame(platform::kRight);
  Frame(platform::kDown);
  EXPECT_EQ(game.GetNetPage().Address(), "127.0.0.2:");
  Frame(platform::kSelect);
  EXPECT_EQ(game.GetNetPage().Address(), "127.0.0.2");
  Frame(platform::kRight);
  Frame(platform::kDown);
  Frame(platform::kA);
  EXPECT_EQ(game.GetNetPage().Message(), "not an address: 127.0.0.2:");
  EXPECT_TRUE(game.GetNetPage().EnteringAddress());
}

// An address typed as synthetic input types it (each key down and up within one frame, several
// keys a frame) keeps every character in its order.
TEST_F(NetPage, AnAddressTypedFasterThanTheFramesKeepsEveryCharacter) {
  OpenPage();
  Frame(platform::kDown);
  Frame(platform::kA);
  ASSERT_TRUE(game.GetNetPage().EnteringAddress());
  const std::vector<std::string> typed = {":7", "70", "0"};
  morkvale_test::TypeWithinFrames(typed);
  for (size_t i = 0; i < typed.size(); ++i) Frame();
  EXPECT_EQ(game.GetNetPage().Address(), "127.0.0.1:7700");
}

// A joined player's tap between two turns moves the figure once, as it does alone.
TEST_F(NetPage, ATapMadeBetweenTwoTurnsMovesTheJoinedFigureOnce) {
  morkvale_test::LoopbackServer server(*data);
  OpenPage();
  JoinOnPort(server.Port());
  ASSERT_TRUE(FramesUntil([&] { return !game.MenuOpen(); }, &server.net));
  const mv::Character start = server.Dungeon().CharacterAt(0);
  // An open neighbour of the start cell, and the pad direction towards it.
  struct Way {
    int button, dx, dy;
  };
  const Way ways[] = {
      {platform::kRight, 1, 0}, {platform::kDown, 0, 1}, {platform::kLeft, -1, 0}, {platform::kUp, 0, -1}};
  const Way* open = nullptr;
  for (const Way& way : ways) {
    const int x = start.x + way.dx, y = start.y + way.dy;
    if (server.Dungeon().InsideLevel(x, y, 0) && !data->tiles.Blocks(server.Dungeon().TileAt(x, y, 0))) {
      open = &way;
      break;
    }
  }
  ASSERT_NE(open, nullptr);
  const auto turnAndShow = [&] {
    server.Turn();
    const uint32_t turn = server.Dungeon().Turn() - 1;
    return FramesUntil([&] { return game.GetClient().TurnShown() == static_cast<int32_t>(turn); }, &server.net);
  };
  ASSERT_TRUE(turnAndShow());
  Frame(open->button);  // one frame's tap
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(turnAndShow());
  EXPECT_EQ(server.Dungeon().CharacterAt(0).x, start.x + open->dx);
  EXPECT_EQ(server.Dungeon().CharacterAt(0).y, start.y + open->dy);
  EXPECT_EQ(game.GetClient().PlayerX(), start.x + open->dx);
}

// A joined player's presses against the host's turns, step by step, as a table: each press moves
// as it does alone, one cell per turn it lasts through and at least one, wherever the turns and
// their views fall, and no step after the direction is let go.
TEST_F(NetPage, AJoinedPlayersPressesMoveAsTheyDoAlone) {
  struct Case {
    const char* what;
    // p: press RIGHT and wait until the host has read what was sent; P: press RIGHT, sent but not
    // yet read; q: turn to DOWN without letting go; r: let go; t: a turn, its view shown; u: a turn
    // whose views are held back; v: the held views sent and shown.
    const char* steps;
    std::vector<uint8_t> taken;  // the moves the host's turns take from the player, in order
  };
  constexpr uint8_t kRightMove = 3, kDownMove = 5;
  const Case cases[] = {
      {"a tap between two turns", "pr", {kRightMove}},
      {"a tap across a turn, let go once its view is shown", "ptr", {kRightMove}},
      {"a tap across a turn, let go before its view", "purv", {kRightMove}},
      {"a tap the host reads just after a turn", "Ptr", {kRightMove}},
      {"a tap the host reads after a turn, let go before that turn's view", "Purv", {kRightMove}},
      {"a hold through two turns", "pttr", {kRightMove, kRightMove}},
      {"a hold through three turns", "ptttr", {kRightMove, kRightMove, kRightMove}},
      {"a hold through two turns, let go before the second one's view", "pturv", {kRightMove, kRightMove}},
      {"a new direction after a step", "ptqr", {kRightMove, kDownMove}},
      {"a new direction after a step, let go once its turn has run", "ptqurv", {kRightMove, kDownMove}},
      {"a new direction before any turn", "pqr", {kDownMove}},
  };
  morkvale_test::LoopbackServer server(*data);
  OpenPage();
  JoinOnPort(server.Port());
  ASSERT_TRUE(FramesUntil([&] { return !game.MenuOpen(); }, &server.net));
  constexpr int kSlot = 0;
  std::vector<uint8_t> taken;
  bool viewsHeld = false;
  int held = -1;
  const auto hold = [&](int button) {
    if (held >= 0) platform::PushButton(held, false);
    if (button >= 0) platform::PushButton(button, true);
    held = button;
    Frame();
  };
  // Everything the player has sent has reached the host; never while a turn's views are held
  // back, as a host never reads between a turn and its views.
  const auto delivered = [&] {
    return FramesUntil([&] { return server.net.NewestMove(kSlot) == game.GetNetClient()->MoveSequence(); },
                       &server.net);
  };
  const auto runTurn = [&] {
    server.RunTurn();
    if (server.Dungeon().MoveTaken(kSlot) != 0) taken.push_back(server.Dungeon().MoveTaken(kSlot));
  };
  const auto showViews = [&] {
    server.SendViews();
    const int32_t turn = static_cast<int32_t>(server.Dungeon().Turn() - 1);
    return FramesUntil([&] { return game.GetClient().TurnShown() == turn; }, &server.net) && delivered();
  };
  for (const Case& c : cases) {
    taken.clear();
    for (const char* step = c.steps; *step; ++step) {
      switch (*step) {
        case 'p': hold(platform::kRight); break;
        case 'P': hold(platform::kRight); continue;  // not delivered
        case 'q': hold(platform::kDown); break;
        case 'r': hold(-1); break;
        case 't':
          runTurn();
          ASSERT_TRUE(showViews()) << c.what;
          continue;
        case 'u':
          runTurn();
          viewsHeld = true;
          continue;
        case 'v':
          viewsHeld = false;
          ASSERT_TRUE(showViews()) << c.what;
          continue;
      }
      if (!viewsHeld) {
        ASSERT_TRUE(delivered()) << c.what << ", step " << *step;
      }
    }
    // Turns enough to take anything left waiting.
    for (int t = 0; t < 3; ++t) {
      runTurn();
      ASSERT_TRUE(showViews()) << c.what;
    }
    EXPECT_EQ(taken, c.taken) << c.what;
  }
}
