// Network play over the loopback in one process: a server with real UDP sockets and remote
// players of their own. Every view a player receives equals a reference server's packet for its
// slot; each tap is taken once; joins, leaves, a full dungeon and refusals with their reasons;
// the players' names reach every player and the log.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "morkvale/main_loop.h"
#include "morkvale/net_client.h"
#include "morkvale/net_server.h"
#include "morkvale/server.h"
#include "platform/byte_order.h"
#include "platform/version.h"
#include "tests/morkvale/net_fixture.h"

namespace mv = morkvale;
using morkvale_test::LoopbackServer;
using morkvale_test::PumpUntil;
using morkvale_test::TestPlayer;

namespace {

constexpr uint32_t kLimitMs = 5000;  // every wait of these tests ends by itself within this

class NetPlay : public ::testing::Test {
 protected:
  std::unique_ptr<morkvale_test::DungeonData> data = morkvale_test::LoadDungeon();

  // Joins the players and waits until each has its answer.
  void JoinAll(LoopbackServer& server, const std::vector<TestPlayer*>& players) {
    ASSERT_TRUE(morkvale_test::JoinInOrder(&server.net, players, server.Port(), data->Sum(), kLimitMs));
  }
  // One turn, then until every playing player has its view.
  void TurnAndDeliver(LoopbackServer& server, const std::vector<TestPlayer*>& players) {
    server.Turn();
    const uint32_t turn = server.Dungeon().Turn() - 1;
    ASSERT_TRUE(PumpUntil(
        &server.net, players,
        [&] {
          for (TestPlayer* p : players)
            if (p->Playing() && (p->views.empty() || p->LastTurn() != turn)) return false;
          return true;
        },
        kLimitMs))
        << "turn " << turn;
  }
};

TEST_F(NetPlay, EveryViewEqualsTheReferenceAndEachTapMovesOnce) {
  LoopbackServer server(*data);
  TestPlayer players[3];
  std::vector<TestPlayer*> all{&players[0], &players[1], &players[2]};
  JoinAll(server, all);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(players[k].Playing());
    EXPECT_EQ(players[k].net.Slot(), k);
  }
  constexpr int kTurns = 24;
  for (int t = 0; t < kTurns; ++t) {
    // A walk: each player taps a direction of its own whenever its last tap has been taken.
    for (int k = 0; k < 3; ++k)
      if (t % (k + 1) == 0 && players[k].PressTaken()) players[k].Tap(static_cast<uint8_t>((t / 3 + 2 * k) % 8 + 1));
    TurnAndDeliver(server, all);
  }
  // The last taps are taken by the turns that follow.
  for (int t = 0; t < 3; ++t) TurnAndDeliver(server, all);
  for (int k = 0; k < 3; ++k) {
    std::vector<uint8_t> taken;
    for (const mv::View& view : players[k].views)
      if (view.moveTaken != 0) taken.push_back(view.moveTaken);
    EXPECT_EQ(taken, players[k].presses) << "player " << k;
    EXPECT_EQ(players[k].views.size(), static_cast<size_t>(kTurns + 3));
    EXPECT_EQ(players[k].net.Counts().drops.Total(), 0u);
  }
  morkvale_test::ExpectViewsMatchReference(*data, {&players[0], &players[1], &players[2]});
  EXPECT_EQ(server.net.Counts().drops.Total(), 0u);
}

TEST_F(NetPlay, PlayersSeeEachOtherInTheirSlotsColours) {
  LoopbackServer server(*data);
  TestPlayer a, b;
  JoinAll(server, {&a, &b});
  TurnAndDeliver(server, {&a, &b});
  // Slot 0 keeps the single player's colour; every figure stands on its slot's start cell.
  for (int slot = 0; slot < 2; ++slot) {
    const mv::Character& figure = server.Dungeon().CharacterAt(slot);
    EXPECT_EQ(figure.color, mv::kSlotColor[slot]);
    EXPECT_EQ(figure.x, 2 * slot + 2);
    EXPECT_EQ(figure.y, slot + 4);
  }
  EXPECT_NE(mv::kSlotColor[1], mv::kSlotColor[0]);
  EXPECT_EQ(a.LastTurnView().roster[1].present, 1);
  EXPECT_EQ(a.LastTurnView().roster[2].present, 0);
  ASSERT_EQ(server.log.size(), 2u);
  EXPECT_NE(server.log[0].find("join"), std::string::npos);
}

TEST_F(NetPlay, LeaveFreesTheSlotAndAReturningPlayerTakesAFreeOne) {
  LoopbackServer server(*data);
  TestPlayer a, b;
  JoinAll(server, {&a, &b});
  a.net.Leave();
  ASSERT_TRUE(PumpUntil(
      &server.net, {&b}, [&] { return !server.Dungeon().SlotInPlay(0); }, kLimitMs));
  EXPECT_FALSE(server.Dungeon().CharacterAt(0).enabled);
  TurnAndDeliver(server, {&b});
  EXPECT_EQ(b.LastTurnView().roster[0].present, 0);
  TestPlayer again;
  JoinAll(server, {&again});
  ASSERT_TRUE(again.Playing());
  EXPECT_EQ(again.net.Slot(), 0);
  EXPECT_NE(server.log[2].find("leave"), std::string::npos);
}

TEST_F(NetPlay, RefusalsNameTheirReason) {
  LoopbackServer server(*data, "otter", 2);  // slots 0 and 1 are the host's own: two free
  TestPlayer first, second, full, noPassword, otherVersion, otherData;
  first.Join(server.Port(), data->Sum(), "otter");
  second.Join(server.Port(), data->Sum(), "otter");
  noPassword.Join(server.Port(), data->Sum(), "");
  otherVersion.Join(server.Port(), data->Sum(), "otter", "0.0.1");
  otherData.Join(server.Port(), data->Sum() ^ 1, "otter");
  std::vector<TestPlayer*> all{&first, &second, &noPassword, &otherVersion, &otherData};
  auto answered = [&] {
    for (TestPlayer* p : all)
      if (!p->Playing() && !p->net.Ended()) return false;
    return true;
  };
  ASSERT_TRUE(PumpUntil(&server.net, all, answered, kLimitMs));
  EXPECT_TRUE(first.Playing());
  EXPECT_TRUE(second.Playing());
  EXPECT_EQ(noPassword.net.EndReason(), "wrong password");
  EXPECT_EQ(otherVersion.net.EndReason(), std::string("game version 0.0.1, the host's is ") + platform::kVersion);
  EXPECT_NE(otherData.net.EndReason().find("game data"), std::string::npos);
  full.Join(server.Port(), data->Sum(), "otter");
  all.push_back(&full);
  ASSERT_TRUE(PumpUntil(&server.net, all, answered, kLimitMs));
  EXPECT_EQ(full.net.EndReason(), "the dungeon is full");
  EXPECT_EQ(server.net.Counts().joinsRefused, 4u);
  EXPECT_EQ(server.net.RemotePlayers(), 2);
  // The log has a line for each refusal, naming where it came from and why.
  std::vector<std::string> refusals;
  for (const std::string& line : server.log)
    if (line.rfind("refused: 127.0.0.1:", 0) == 0) refusals.push_back(line.substr(line.find(": ", 9) + 2));
  std::sort(refusals.begin(), refusals.end());
  const std::vector<std::string> reasons = {
      "game data " + [&] {
        char sum[48];
        std::snprintf(sum, sizeof sum, "%08X, the host's is %08X", data->Sum() ^ 1, data->Sum());
        return std::string(sum);
      }(),
      std::string("game version 0.0.1, the host's is ") + platform::kVersion, "the dungeon is full", "wrong password"};
  EXPECT_EQ(refusals, reasons);
}

// Each joiner's name reaches the others (the one without a name as "PLAYER n"), a leave clears it,
// and the log's join and leave lines name the player.
TEST_F(NetPlay, NamesReachEveryPlayerAndTheLog) {
  LoopbackServer server(*data);
  TestPlayer ada, unnamed, sixteen;
  ada.name = "Ada";
  sixteen.name = "Sixteen letters!";
  JoinAll(server, {&ada, &unnamed, &sixteen});
  const std::vector<TestPlayer*> all{&ada, &unnamed, &sixteen};
  auto namesAre = [](const TestPlayer& p, const std::vector<std::string>& expected) {
    for (int s = 0; s < mv::kClientSlots; ++s)
      if (p.net.Names().name[s] != expected[static_cast<size_t>(s)]) return false;
    return true;
  };
  const std::vector<std::string> three{"Ada", "", "Sixteen letters!", ""};
  ASSERT_TRUE(PumpUntil(
      &server.net, all, [&] { return namesAre(ada, three) && namesAre(unnamed, three) && namesAre(sixteen, three); },
      kLimitMs));
  EXPECT_STREQ(server.net.PlayerName(0), "Ada");
  EXPECT_STREQ(server.net.PlayerName(3), "");
  ASSERT_EQ(server.log.size(), 3u);
  const std::string from = " from 127.0.0.1:";
  EXPECT_EQ(server.log[0].rfind("join: Ada" + from, 0), 0u) << server.log[0];
  EXPECT_EQ(server.log[1].rfind("join: PLAYER 1" + from, 0), 0u) << server.log[1];
  EXPECT_EQ(server.log[2].rfind("join: Sixteen letters!" + from, 0), 0u) << server.log[2];
  EXPECT_NE(server.log[2].find(" plays slot 2"), std::string::npos) << server.log[2];

  ada.net.Leave();
  const std::vector<std::string> two{"", "", "Sixteen letters!", ""};
  ASSERT_TRUE(PumpUntil(
      &server.net, {&unnamed, &sixteen}, [&] { return namesAre(unnamed, two) && namesAre(sixteen, two); }, kLimitMs));
  ASSERT_EQ(server.log.size(), 4u);
  EXPECT_EQ(server.log[3].rfind("leave: Ada" + from, 0), 0u) << server.log[3];
  EXPECT_NE(server.log[3].find(" left slot 0 (left)"), std::string::npos) << server.log[3];
}

// A hello whose name the others could not be shown, or whose version the log could not, is
// refused by the reader: dropped and counted, and the joiner gets no slot and no line in the log.
TEST_F(NetPlay, AnUnprintableNameOrVersionGetsNoSlot) {
  struct Case {
    const char* what;
    const char* name;
    const char* version;  // null: the game's own
  };
  const Case cases[] = {{"a name", "Ada\x1B[2J", nullptr}, {"a version", "Ada", "1.0\x1B]0;x\x07"}};
  for (const Case& c : cases) {
    LoopbackServer server(*data);
    TestPlayer hostile;
    hostile.name = c.name;
    hostile.Join(server.Port(), data->Sum(), "", c.version);
    ASSERT_TRUE(PumpUntil(
        &server.net, {&hostile}, [&] { return server.net.Counts().drops.malformed >= 1; }, kLimitMs))
        << c.what;
    EXPECT_FALSE(hostile.Playing()) << c.what;
    EXPECT_EQ(server.net.RemotePlayers(), 0) << c.what;
    EXPECT_TRUE(server.log.empty()) << c.what;
  }
}

// A joiner of the first protocol, whose hello was shorter (it had no name), is told the
// difference rather than left waiting; so is one that gives another version in today's hello.
TEST_F(NetPlay, AnotherProtocolIsRefusedWithItsVersion) {
  LoopbackServer server(*data);
  TestPlayer newer;
  newer.protocol = mv::kProtocolVersion + 1;
  newer.Join(server.Port(), data->Sum());
  ASSERT_EQ(enet_initialize(), 0);
  ENetHost* old = enet_host_create(nullptr, 1, mv::kChannels, 0, 0);
  ASSERT_NE(old, nullptr);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = server.Port();
  ENetPeer* peer = enet_host_connect(old, &address, mv::kChannels, 1);
  ASSERT_NE(peer, nullptr);
  std::string oldRefusal;
  const auto oldSide = [&] {
    ENetEvent event;
    // Bounded: the pump calls this once a round, each call takes what has arrived.
    for (int round = 0; round < 8 && enet_host_service(old, &event, 0) > 0; ++round) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        mv::Hello hello;
        hello.protocol = 1;
        std::snprintf(hello.version, sizeof hello.version, "%s", platform::kVersion);
        uint8_t bytes[mv::kHelloSize];
        mv::WriteHello(hello, bytes);
        const size_t firstProtocolSize = mv::kHelloSize - mv::kNameSize;
        enet_peer_send(peer, mv::kChannelHandshake,
                       enet_packet_create(bytes, firstProtocolSize, ENET_PACKET_FLAG_RELIABLE));
      }
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        mv::RefusalMessage refusal;
        if (mv::ReadRefusal(event.packet->data, event.packet->dataLength, &refusal)) oldRefusal = refusal.text;
        enet_packet_destroy(event.packet);
      }
    }
  };
  ASSERT_TRUE(PumpUntil(
      &server.net, {&newer}, [&] { return !oldRefusal.empty() && newer.net.Ended(); }, kLimitMs, oldSide));
  const std::string ours = std::to_string(mv::kProtocolVersion);
  EXPECT_EQ(oldRefusal, "network protocol 1, the host's is " + ours);
  EXPECT_EQ(newer.net.EndReason(),
            "network protocol " + std::to_string(mv::kProtocolVersion + 1) + ", the host's is " + ours);
  EXPECT_EQ(server.net.Counts().joinsRefused, 2u);
  enet_peer_reset(peer);
  enet_host_destroy(old);
  enet_deinitialize();
  EXPECT_EQ(server.net.RemotePlayers(), 0);
}

TEST_F(NetPlay, AHostThatGoesAwayIsAConnectionLost) {
  auto server = std::make_unique<LoopbackServer>(*data);
  TestPlayer player;
  JoinAll(*server, {&player});
  TurnAndDeliver(*server, {&player});
  server.reset();  // the host's ENet side says goodbye as it closes
  ASSERT_TRUE(PumpUntil(
      nullptr, {&player}, [&] { return player.net.Ended(); }, mv::kReachLimitMs + 2000));
  EXPECT_EQ(player.net.EndReason(), "connection lost");
}

TEST_F(NetPlay, AWalkThroughALossyNetworkEndsOnTheServersViewWithNoStepDoubled) {
  LoopbackServer server(*data);
  morkvale_test::LossyRelay relay(server.Port());
  const auto relayPump = [&relay] { relay.Pump(1); };
  TestPlayer players[2];
  std::vector<TestPlayer*> all{&players[0], &players[1]};
  for (TestPlayer* p : all) p->Join(relay.Port(), data->Sum());
  ASSERT_TRUE(PumpUntil(
      &server.net, all, [&] { return players[0].Playing() && players[1].Playing(); }, 2 * kLimitMs, relayPump));
  constexpr int kSteps = 8;
  constexpr uint8_t kWalk[2][kSteps] = {{3, 3, 5, 5, 3, 4, 5, 3}, {5, 5, 3, 3, 4, 4, 3, 5}};
  int next[2] = {0, 0};
  std::vector<uint8_t> taken[2];
  const auto turn = [&] {
    server.Turn();
    for (int k = 0; k < 2; ++k)
      if (server.Dungeon().MoveTaken(players[k].net.Slot()) != 0)
        taken[k].push_back(server.Dungeon().MoveTaken(players[k].net.Slot()));
  };
  for (int t = 0; t < 30; ++t) {
    for (int k = 0; k < 2; ++k)
      if (next[k] < kSteps && players[k].PressTaken()) players[k].Tap(kWalk[k][next[k]++]);
    // A part of a turn's time on the wire, then the turn.
    const uint32_t until = enet_time_get() + 150;
    PumpUntil(
        &server.net, all, [&] { return static_cast<int32_t>(enet_time_get() - until) >= 0; }, 1000, relayPump);
    turn();
  }
  // No more taps: turns until each player's newest view is of the server's last turn.
  bool settled = false;
  for (int extra = 0; extra < 20 && !settled; ++extra) {
    turn();
    const uint32_t last = server.Dungeon().Turn() - 1;
    settled = PumpUntil(
        &server.net, all,
        [&] {
          return !players[0].views.empty() && !players[1].views.empty() && players[0].LastTurn() == last &&
                 players[1].LastTurn() == last;
        },
        500, relayPump);
  }
  ASSERT_TRUE(settled);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(next[k], kSteps);
    EXPECT_EQ(taken[k], players[k].presses) << "player " << k;
    const int slot = players[k].net.Slot();
    EXPECT_TRUE(morkvale_test::SameView(players[k].LastTurnView(), server.Dungeon(), server.Mailbox(slot), slot)) << k;
    EXPECT_EQ(std::memcmp(players[k].mailboxes.toClient[slot], players[k].LastTurnView().bytes, mv::kViewBytes), 0)
        << "the mailbox holds the last view, player " << k;
  }
  EXPECT_GT(relay.Dropped(), 0u);
  EXPECT_GT(relay.HeldBack(), 0u);
}

// A host services the network once per frame, so the round trips ENet measures for its players
// are a frame long; when its machine gets busy and its frames longer, ENet's packet throttle, left
// as it comes, takes the longer round trips for a congested network and drops views by itself,
// on a clean loopback. Every view of every turn reaches each of four idle players (whom the host
// pings, and so measures): 15 s of 16 ms frames, then 5 s of 60 ms ones. The turns come five times
// as often as in play, for more views in the same time.
TEST_F(NetPlay, EveryViewArrivesFromAHostServicingOncePerFrame) {
  LoopbackServer server(*data);
  TestPlayer players[mv::kClientSlots];
  std::vector<TestPlayer*> all;
  for (TestPlayer& p : players) all.push_back(&p);
  JoinAll(server, all);
  constexpr uint32_t kGapMs = mv::kTurnGapMs / 5;
  constexpr uint32_t kQuickMs = 15000, kQuickFrameMs = mv::kFrameMs, kBusyFrameMs = 60, kBusyMs = 5000;
  const uint32_t start = enet_time_get();
  uint32_t lastTurn = start, nextFrame = start;
  int turns = 0;
  for (uint32_t now = start; now - start < kQuickMs + kBusyMs; now = enet_time_get()) {
    if (static_cast<int32_t>(now - nextFrame) >= 0) {
      nextFrame = now + (now - start < kQuickMs ? kQuickFrameMs : kBusyFrameMs);
      server.net.Service(0);
      if (now - lastTurn >= kGapMs) {
        lastTurn = now;
        server.Turn();
        ++turns;
      }
    }
    for (TestPlayer* p : all) p->net.Service(0);
    const uint32_t left = nextFrame - enet_time_get();
    players[0].net.Service(left <= kBusyFrameMs ? left : 0);  // the players wait on their sockets
  }
  PumpUntil(
      &server.net, all,
      [&] {
        for (const TestPlayer& p : players)
          if (p.views.size() < static_cast<size_t>(turns)) return false;
        return true;
      },
      kLimitMs);
  for (const TestPlayer& p : players) EXPECT_EQ(p.views.size(), static_cast<size_t>(turns)) << "slot " << p.net.Slot();
}

// Messages as a peer of the test's own writes them.
std::vector<uint8_t> HelloFrom(uint32_t dataSum, const char* password) {
  mv::Hello hello;
  std::snprintf(hello.version, sizeof hello.version, "%s", platform::kVersion);
  std::snprintf(hello.password, sizeof hello.password, "%s", password);
  hello.dataSum = dataSum;
  std::vector<uint8_t> bytes(mv::kHelloSize);
  mv::WriteHello(hello, bytes.data());
  return bytes;
}

std::vector<uint8_t> MoveOf(uint32_t sequence, uint8_t code) {
  std::vector<uint8_t> bytes(mv::kMoveSize);
  mv::WriteMove({sequence, code}, bytes.data());
  return bytes;
}

// A view of `turn` for `slot`: a packet of no cell.
std::vector<uint8_t> ViewOf(int slot, uint32_t turn) {
  mv::View view;
  view.slot = static_cast<uint8_t>(slot);
  view.packetLength = mv::kSmallestPacket;
  platform::WriteLe32(view.bytes + mv::kPacketTurn, turn);
  std::vector<uint8_t> bytes(mv::kLargestViewSize);
  bytes.resize(mv::WriteView(view, bytes.data()));
  return bytes;
}

// A joined player's messages the server cannot use are dropped and counted by kind, and its leave
// line says them.
TEST_F(NetPlay, APlayersBadMessagesAreDroppedCountedAndSaidWhenItLeaves) {
  LoopbackServer server(*data, "otter");
  morkvale_test::RawEnet player;
  ENetPeer* peer = player.Connect(server.Port());
  const auto raw = [&] { player.Service(0); };
  ASSERT_TRUE(PumpUntil(&server.net, {}, [&] { return !player.connected.empty(); }, kLimitMs, raw));
  player.Send(peer, HelloFrom(data->Sum(), "otter"));
  ASSERT_TRUE(PumpUntil(&server.net, {}, [&] { return server.net.RemotePlayers() == 1; }, kLimitMs, raw));
  std::vector<uint8_t> truncated = MoveOf(9, 3);
  truncated.pop_back();
  std::vector<uint8_t> welcome(mv::kWelcomeSize);
  mv::WriteWelcome({1, 500}, welcome.data());
  const std::vector<std::vector<uint8_t>> sent = {
      MoveOf(5, 3),                    // taken: the newest
      MoveOf(5, 3),                    // the newest again, as a player sends it until it is taken
      MoveOf(3, 7),                    // stale: older
      MoveOf(4, 1),                    // stale: older
      truncated,                       // malformed
      HelloFrom(data->Sum(), "otter"),  // unexpected: it has joined
      ViewOf(0, 1),                    // unexpected: a server never reads a view
      welcome,                         // unexpected
      {0x77, 1, 2, 3},                 // unexpected: no such type
  };
  for (const auto& bytes : sent) player.Send(peer, bytes);
  const mv::DropCounts& drops = server.net.Counts().drops;
  ASSERT_TRUE(PumpUntil(&server.net, {}, [&] { return drops.Total() >= 7; }, kLimitMs, raw)) << drops.Describe();
  EXPECT_EQ(drops.stale, 2u);
  EXPECT_EQ(drops.malformed, 1u);
  EXPECT_EQ(drops.unexpected, 4u);
  EXPECT_EQ(server.net.NewestMove(0), 5u);
  enet_peer_disconnect(peer, 0);
  ASSERT_TRUE(PumpUntil(&server.net, {}, [&] { return server.net.RemotePlayers() == 0; }, kLimitMs, raw));
  ASSERT_FALSE(server.log.empty());
  const std::string& leave = server.log.back();
  EXPECT_NE(leave.find("left slot 0 (left); dropped 7 messages: 1 malformed, 4 unexpected, 2 stale"), std::string::npos)
      << leave;
  EXPECT_EQ(drops.Describe(), "dropped 7 messages: 1 malformed, 4 unexpected, 2 stale");
}

// A host's messages the player cannot use are dropped and counted by kind: a refusal whose reason
// is not printable ends nothing, late and repeated views never replace a newer one.
TEST_F(NetPlay, AHostsBadMessagesAreDroppedAndCounted) {
  morkvale_test::RawEnet host(true);
  TestPlayer player;
  player.Join(host.Port(), data->Sum());
  const auto raw = [&] { host.Service(0); };
  ASSERT_TRUE(PumpUntil(nullptr, {&player}, [&] { return !host.received.empty(); }, kLimitMs, raw));
  ENetPeer* peer = host.connected.at(0);
  mv::RefusalMessage refusal;
  refusal.reason = mv::Refusal::Full;
  std::snprintf(refusal.text, sizeof refusal.text, "full\x1B[2J");
  std::vector<uint8_t> badRefusal(mv::kRefusalSize);
  mv::WriteRefusal(refusal, badRefusal.data());
  std::vector<uint8_t> welcome(mv::kWelcomeSize);
  mv::WriteWelcome({1, 500}, welcome.data());
  host.Send(peer, badRefusal);    // malformed
  host.Send(peer, ViewOf(1, 0));  // unexpected before the welcome
  host.Send(peer, welcome);
  ASSERT_TRUE(PumpUntil(nullptr, {&player}, [&] { return player.Playing(); }, kLimitMs, raw));
  std::vector<uint8_t> truncated = ViewOf(1, 6);
  truncated.pop_back();
  mv::PlayerNames names;
  std::snprintf(names.name[2], mv::kNameSize, "Bo\x07");
  std::vector<uint8_t> badNames(mv::kNamesSize);
  mv::WriteNames(names, badNames.data());
  const std::vector<std::vector<uint8_t>> sent = {
      ViewOf(1, 5),  // taken
      ViewOf(1, 3),  // stale
      ViewOf(1, 5),  // stale
      ViewOf(2, 6),  // malformed: another slot's
      truncated,     // malformed
      badNames,      // malformed
      welcome,       // unexpected: it has joined
  };
  for (const auto& bytes : sent) host.Send(peer, bytes);
  const mv::DropCounts& drops = player.net.Counts().drops;
  ASSERT_TRUE(PumpUntil(nullptr, {&player}, [&] { return drops.Total() >= 8; }, kLimitMs, raw)) << drops.Describe();
  EXPECT_EQ(drops.malformed, 4u);
  EXPECT_EQ(drops.unexpected, 2u);
  EXPECT_EQ(drops.stale, 2u);
  EXPECT_TRUE(player.Playing());
  ASSERT_EQ(player.views.size(), 1u);
  EXPECT_EQ(player.LastTurn(), 5u);
  EXPECT_EQ(drops.Describe(), "dropped 8 messages: 4 malformed, 2 unexpected, 2 stale");
}

// Strangers that connect and never say hello: the server holds at most eight connections (four
// players and the others waiting for their hello), so a ninth gets no answer; each stranger is cut
// after 5 s of silence, not before, and then a player joins.
TEST_F(NetPlay, StrangersWaitingForTheirHelloAreBoundedAndCutAfterTheSilenceLimit) {
  LoopbackServer server(*data);
  constexpr int kHeld = mv::kClientSlots + mv::kPendingPeers;
  constexpr uint32_t kNinthGivesUpMs = 1000;
  morkvale_test::RawEnet strangers(false, kHeld), ninth;
  for (int k = 0; k < kHeld; ++k) strangers.Connect(server.Port());
  const auto raw = [&] {
    strangers.Service(0);
    ninth.Service(0);
  };
  ASSERT_TRUE(PumpUntil(&server.net, {}, [&] { return strangers.connected.size() == kHeld; }, kLimitMs, raw));
  const uint32_t connected = enet_time_get();
  ninth.Connect(server.Port(), kNinthGivesUpMs);
  ASSERT_TRUE(PumpUntil(&server.net, {}, [&] { return ninth.disconnects == 1; }, kLimitMs, raw));
  EXPECT_TRUE(ninth.connected.empty()) << "no room for a ninth connection";
  ASSERT_TRUE(PumpUntil(&server.net, {}, [&] { return strangers.disconnects == kHeld; },
                        mv::kSilenceLimitMs + kLimitMs, raw));
  // They connected before `connected`: their cut comes 5 s after that at the soonest.
  EXPECT_GE(enet_time_get() - connected, mv::kSilenceLimitMs - 100);
  TestPlayer player;
  JoinAll(server, {&player});
  EXPECT_TRUE(player.Playing());
  EXPECT_EQ(server.log.size(), 1u) << "no line for a stranger";
}

}  // namespace
