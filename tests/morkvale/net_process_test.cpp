// The real program over the loopback: a dedicated server process played by remote players whose
// every view equals a reference server's, a joining process that cannot reach its host, a joiner
// killed outright whose slot frees after the silence limit, and a server killed under its players.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>
#include <vector>

#include "morkvale/net_client.h"
#include "morkvale/net_server.h"
#include "tests/morkvale/net_fixture.h"

namespace mv = morkvale;
using morkvale_test::Child;
using morkvale_test::PumpUntil;
using morkvale_test::TestPlayer;

namespace {

constexpr int kStartMs = 10000;  // a sanitized program's start on a busy machine
constexpr int kServingLine = 0;

// Starts "morkvale -server 0" and reads the port it serves on.
std::unique_ptr<Child> StartServer(uint16_t* port, const std::vector<std::string>& more = {}) {
  std::vector<std::string> words{morkvale_test::MorkvaleProgram(), "-server", "0"};
  words.insert(words.end(), more.begin(), more.end());
  auto child = std::make_unique<Child>(words);
  std::string line;
  EXPECT_TRUE(child->WaitFor("UDP port", kStartMs, &line)) << child->Output();
  *port = static_cast<uint16_t>(std::stoi(line.substr(line.rfind(' ') + 1)));
  return child;
}

class NetProcess : public ::testing::Test {
 protected:
  std::unique_ptr<morkvale_test::DungeonData> data = morkvale_test::LoadDungeon();
};

TEST_F(NetProcess, ThreePlayersOfADedicatedServerGetTheReferenceViews) {
  uint16_t port = 0;
  auto server = StartServer(&port);
  TestPlayer players[3];
  std::vector<TestPlayer*> all{&players[0], &players[1], &players[2]};
  for (TestPlayer* p : all) p->Join(port, data->Sum());
  ASSERT_TRUE(PumpUntil(
      nullptr, all, [&] { return players[0].Playing() && players[1].Playing() && players[2].Playing(); }, kStartMs));
  // Eight turns of the server's own clock; each player taps whenever its last tap was taken.
  constexpr int kTurns = 8;
  for (int t = 0; t < kTurns; ++t) {
    for (int k = 0; k < 3; ++k)
      if (players[k].PressTaken()) players[k].Tap(static_cast<uint8_t>((t + 3 * k) % 8 + 1));
    const size_t before[3] = {players[0].views.size(), players[1].views.size(), players[2].views.size()};
    ASSERT_TRUE(PumpUntil(
        nullptr, all,
        [&] {
          for (int k = 0; k < 3; ++k)
            if (players[k].views.size() == before[k]) return false;
          return true;
        },
        3 * mv::kSilenceLimitMs))
        << "turn " << t;
  }
  for (int k = 0; k < 3; ++k) {
    std::vector<uint8_t> taken;
    for (const mv::View& view : players[k].views)
      if (view.moveTaken != 0) taken.push_back(view.moveTaken);
    // Every tap but perhaps the last is taken, once and in order.
    ASSERT_LE(taken.size(), players[k].presses.size());
    EXPECT_GE(taken.size() + 1, players[k].presses.size());
    EXPECT_TRUE(std::equal(taken.begin(), taken.end(), players[k].presses.begin())) << "player " << k;
  }
  morkvale_test::ExpectViewsMatchReference(*data, {&players[0], &players[1], &players[2]});
  for (TestPlayer* p : all) p->net.Leave();
  server->Signal(SIGTERM);
  EXPECT_EQ(server->Wait(kStartMs), 0);
  const std::string& log = server->Output();
  for (const char* line : {"plays slot 0", "plays slot 1", "plays slot 2", "server stopped"})
    EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
}

TEST_F(NetProcess, AJoinerThatCannotReachItsHostEndsWithOneLine) {
  // A loopback port that is bound and never answers.
  mv::Mailboxes boxes;
  morkvale_test::DungeonData& d = *data;
  mv::RandomTable random;
  mv::Server dungeon(d.tiles, random, boxes);
  mv::NetServer silent(dungeon, boxes);
  mv::NetServerSettings settings;
  settings.port = 0;
  std::string error;
  ASSERT_TRUE(silent.Open(settings, &error)) << error;
  const std::string address = "127.0.0.1:" + std::to_string(silent.Port());
  Child joiner({morkvale_test::MorkvaleProgram(), "-join", address});
  EXPECT_EQ(joiner.Wait(mv::kReachLimitMs + kStartMs), 1);
  EXPECT_NE(joiner.Output().find("morkvale: cannot reach " + address + "\n"), std::string::npos) << joiner.Output();
}

TEST_F(NetProcess, AKilledJoinerFreesItsSlotAfterTheSilenceLimit) {
  uint16_t port = 0;
  auto server = StartServer(&port);
  Child joiner({morkvale_test::MorkvaleProgram(), "-join", "127.0.0.1:" + std::to_string(port)});
  ASSERT_TRUE(server->WaitFor("plays slot 0", kStartMs)) << server->Output();
  joiner.Signal(SIGKILL);
  EXPECT_EQ(joiner.Wait(kStartMs), 128 + SIGKILL);
  std::string line;
  ASSERT_TRUE(server->WaitFor("left slot 0", mv::kSilenceLimitMs + kStartMs, &line)) << server->Output();
  // The slot is free again: the next player takes it.
  TestPlayer next;
  next.Join(port, data->Sum());
  ASSERT_TRUE(PumpUntil(
      nullptr, {&next}, [&] { return next.Playing() || next.net.Ended(); }, kStartMs));
  EXPECT_EQ(next.net.Slot(), 0);
}

TEST_F(NetProcess, AKilledServerIsAConnectionLost) {
  uint16_t port = 0;
  auto server = StartServer(&port);
  TestPlayer player;
  player.Join(port, data->Sum());
  ASSERT_TRUE(PumpUntil(
      nullptr, {&player}, [&] { return !player.views.empty(); }, kStartMs));
  server->Signal(SIGKILL);
  ASSERT_TRUE(PumpUntil(
      nullptr, {&player}, [&] { return player.net.Ended(); }, mv::kSilenceLimitMs + kStartMs));
  EXPECT_EQ(player.net.EndReason(), "connection lost");
}

}  // namespace
