// The real program over the loopback: a host whose three joining programs, headless and following
// scripts, received exactly a reference server's views, a dedicated server process played by remote
// players whose every view equals a reference server's, a joining process that cannot reach its
// host, a joiner killed outright whose slot frees after the silence limit, a server killed under
// its players and a hostile peer.
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "morkvale/net_client.h"
#include "morkvale/net_server.h"
#include "morkvale/replay_files.h"
#include "morkvale/turn_log.h"
#include "platform/byte_order.h"
#include "platform/version.h"
#include "tests/morkvale/fixture.h"
#include "tests/morkvale/net_fixture.h"

namespace mv = morkvale;
using morkvale_test::Child;
using morkvale_test::PumpUntil;
using morkvale_test::TestPlayer;

namespace {

constexpr int kStartMs = 10000;  // a sanitized program's start on a busy machine
// The sanitizers' allocator keeps freed blocks a while before reusing them; a leak per datagram
// would still show as megabytes.
constexpr long kResidentSlackKb = 1024;

class NetProcess : public ::testing::Test {
 protected:
  // Starts "morkvale -server 0" on a copy of the data, where its recording goes, and reads the
  // port it serves on.
  std::unique_ptr<Child> StartServer(uint16_t* port) {
    auto child = std::make_unique<Child>(
        std::vector<std::string>{morkvale_test::MorkvaleProgram(), "-data", copy.Dir().Path(""), "-server", "0"});
    std::string line;
    EXPECT_TRUE(child->WaitFor("UDP port", kStartMs, &line)) << child->Output();
    *port = static_cast<uint16_t>(std::stoi(line.substr(line.rfind(' ') + 1)));
    return child;
  }

  std::unique_ptr<morkvale_test::DungeonData> data = morkvale_test::LoadDungeon();
  morkvale_test::DataCopy copy;
};

TEST_F(NetProcess, ThreePlayersOfADedicatedServerGetTheReferenceViews) {
  uint16_t port = 0;
  auto server = StartServer(&port);
  TestPlayer players[3];
  players[0].name = "Ada";
  players[2].name = "Cy of the Vale";
  std::vector<TestPlayer*> all{&players[0], &players[1], &players[2]};
  ASSERT_TRUE(morkvale_test::JoinInOrder(nullptr, all, port, data->Sum(), kStartMs));
  ASSERT_TRUE(players[0].Playing() && players[1].Playing() && players[2].Playing());
  TestPlayer older;  // of another version of the game: refused, with a line in the log
  older.Join(port, data->Sum(), "", "0.0.1");
  ASSERT_TRUE(PumpUntil(nullptr, {&older}, [&] { return older.net.Ended(); }, kStartMs));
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
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(server->WaitFor("(left)", kStartMs)) << server->Output();
  server->Signal(SIGTERM);
  EXPECT_EQ(server->Wait(kStartMs), 0) << server->Output();
  const std::string& log = server->Output();
  EXPECT_NE(log.find("morkvale: refused: 127.0.0.1:"), std::string::npos) << log;
  const std::string refusal = std::string(": game version 0.0.1, the host's is ") + platform::kVersion + "\n";
  // Each join and leave names the player (one without a name by its slot) and where it plays from.
  for (const char* line :
       {"morkvale: join: Ada from 127.0.0.1:", "morkvale: join: PLAYER 1 from 127.0.0.1:",
        "morkvale: join: Cy of the Vale from 127.0.0.1:", "morkvale: leave: Ada from 127.0.0.1:",
        "morkvale: leave: PLAYER 1 from 127.0.0.1:", "morkvale: leave: Cy of the Vale from 127.0.0.1:", "plays slot 0",
        "plays slot 1", "plays slot 2", "server stopped", "recorded the game in ", refusal.c_str()})
    EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;

  // The server recorded the game: every turn it ran, and each player's join and leave by name.
  const std::vector<mv::RecordingEntry> recordings = mv::ListRecordings(copy.Dir().Path("replays"));
  ASSERT_EQ(recordings.size(), 1u) << log;
  mv::TurnLogContents recorded;
  std::string reason;
  ASSERT_TRUE(mv::ReadTurnLogFile(copy.Dir().Path("replays/" + recordings[0].name), &recorded, &reason)) << reason;
  EXPECT_EQ(recorded.header.localPlayers, 0);
  EXPECT_EQ(recorded.mostPlayers, 3);
  const size_t stopped = log.find("server stopped after ");
  ASSERT_NE(stopped, std::string::npos);
  EXPECT_EQ(std::to_string(recorded.turns) + " turns", log.substr(stopped + 21, log.find('\n', stopped) - stopped - 21));
  std::vector<std::string> joined;
  for (const mv::LogEvent& event : recorded.events)
    if (event.kind == mv::LogEvent::Kind::Join) joined.push_back(event.name);
  EXPECT_EQ(joined, (std::vector<std::string>{"Ada", "", "Cy of the Vale"}));
}

// A joiner's walk: one direction pressed for a single frame every few frames. A headless joiner
// draws one frame per turn of its host, so each press is taken by the turn after it, long before
// the next press. Joiner k plays 2k frames more than the first: the others see each one leave.
struct Press {
  const char* button;  // as an input script names it
  uint8_t code;        // the move code the server takes for it
};
constexpr int kPresses = 4;
constexpr int kFirstPressFrame = 3, kFramesBetweenPresses = 3;
constexpr int kJoinerFrames = kFirstPressFrame + kPresses * kFramesBetweenPresses;
constexpr int kMoreFramesPerJoiner = 2;
constexpr Press kWalks[3][kPresses] = {
    {{"RIGHT", 3}, {"DOWN", 5}, {"LEFT", 7}, {"UP", 1}},
    {{"DOWNRIGHT", 4}, {"UPLEFT", 8}, {"DOWN", 5}, {"RIGHT", 3}},
    {{"LEFT", 7}, {"UPRIGHT", 2}, {"DOWNLEFT", 6}, {"UP", 1}},
};

std::string WalkScript(const Press (&walk)[kPresses]) {
  std::string script;
  for (int i = 0; i < kPresses; ++i) {
    const int frame = kFirstPressFrame + i * kFramesBetweenPresses;
    script += std::to_string(frame) + "f button " + walk[i].button + " down\n";
    script += std::to_string(frame + 1) + "f button " + walk[i].button + " up\n";
  }
  return script;
}

// "morkvale -host": the host plays slot 0 (standing still here); three friends join as real
// headless programs following their scripts, each writing the views it received; a fourth is
// refused.
TEST_F(NetProcess, AHostsThreeHeadlessFriendsGetTheReferenceViewsAndAFourthIsRefused) {
  morkvale_test::TempDir dir;
  Child host({morkvale_test::MorkvaleProgram(), "-host", "0"});
  std::string line;
  ASSERT_TRUE(host.WaitFor("UDP port", kStartMs, &line)) << host.Output();
  const std::string address = "127.0.0.1:" + line.substr(line.rfind(' ') + 1);
  std::unique_ptr<Child> joiners[3];
  for (int k = 0; k < 3; ++k) {
    const std::string script = dir.Write("walk" + std::to_string(k), WalkScript(kWalks[k]));
    joiners[k] = std::make_unique<Child>(std::vector<std::string>{
        morkvale_test::MorkvaleProgram(), "-headless", "-join", address, "-script", script, "-frames",
        std::to_string(kJoinerFrames + kMoreFramesPerJoiner * k), "-record-views", dir.Path("views" + std::to_string(k))});
  }
  // The slots in the order the host took the players in: the reference adds them in that order.
  std::vector<int> joinOrder;
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(host.WaitFor("plays slot", kStartMs, &line)) << host.Output();
    joinOrder.push_back(std::stoi(line.substr(line.rfind(' ') + 1)));
  }
  Child fourth({morkvale_test::MorkvaleProgram(), "-headless", "-join", address, "-frames", "40"});
  EXPECT_EQ(fourth.Wait(kStartMs), 1) << fourth.Output();
  EXPECT_NE(fourth.Output().find("morkvale: the dungeon is full\n"), std::string::npos) << fourth.Output();
  // The joiners end by themselves after their frames, one turn of the host each.
  constexpr int kTurnAtMostMs = 1000;
  for (auto& joiner : joiners)
    EXPECT_EQ(joiner->Wait((kJoinerFrames + 3 * kMoreFramesPerJoiner) * kTurnAtMostMs + kStartMs), 0)
        << joiner->Output();
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(host.WaitFor("(left)", kStartMs)) << "leave " << k << " in\n" << host.Output();

  std::vector<morkvale_test::ReceivedViews> received(3);
  for (int k = 0; k < 3; ++k) {
    received[k] = morkvale_test::ReadRecordedViews(dir.Path("views" + std::to_string(k)));
    ASSERT_FALSE(received[k].views.empty()) << "joiner " << k;
    EXPECT_GE(received[k].slot, 1) << "joiner " << k;  // slot 0 is the host's own
    // Every press is taken, once and in order; each was a press of its own.
    std::vector<uint8_t> taken, pressed;
    for (const mv::View& view : received[k].views)
      if (view.moveTaken != 0) taken.push_back(view.moveTaken);
    for (const Press& press : kWalks[k]) pressed.push_back(press.code);
    EXPECT_EQ(taken, pressed) << "joiner " << k;
    EXPECT_EQ(received[k].views.back().moveSequence, static_cast<uint32_t>(kPresses)) << "joiner " << k;
    EXPECT_EQ(received[k].views.front().roster[0].present, 1);  // the host's own player
  }
  std::vector<morkvale_test::ReceivedViews> inJoinOrder;
  for (int slot : joinOrder)
    for (const morkvale_test::ReceivedViews& r : received)
      if (r.slot == slot) inJoinOrder.push_back(r);
  ASSERT_EQ(inJoinOrder.size(), 3u) << "the joiners' slots are the ones the host gave";
  morkvale_test::ExpectReceivedMatchReference(*data, inJoinOrder, 1);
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
  settings.loopbackOnly = true;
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
  const uint32_t killed = enet_time_get();
  joiner.Signal(SIGKILL);
  EXPECT_EQ(joiner.Wait(kStartMs), 128 + SIGKILL);
  std::string line;
  ASSERT_TRUE(server->WaitFor("left slot 0", mv::kSilenceLimitMs + kStartMs, &line)) << server->Output();
  // After 5 s of silence, not before (the server's last message may have been on its way).
  EXPECT_GE(enet_time_get() - killed, mv::kSilenceLimitMs - 100);
  EXPECT_NE(line.find("(left)"), std::string::npos) << line;
  // The slot is free again: the next player takes it.
  TestPlayer next;
  next.Join(port, data->Sum());
  ASSERT_TRUE(PumpUntil(
      nullptr, {&next}, [&] { return next.Playing() || next.net.Ended(); }, kStartMs));
  EXPECT_EQ(next.net.Slot(), 0);
  // Ctrl+C ends the server as cleanly as SIGTERM does.
  server->Signal(SIGINT);
  EXPECT_EQ(server->Wait(kStartMs), 0);
  EXPECT_NE(server->Output().find("server stopped"), std::string::npos) << server->Output();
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

// A joining program whose host is killed outright: after the silence limit it says "connection
// lost" and the MULTIPLAYER GAME page comes back; the game on its machine goes on to the end of its
// frames.
TEST_F(NetProcess, AKilledHostIsAConnectionLostToItsJoiner) {
  Child host({morkvale_test::MorkvaleProgram(), "-host", "0"});
  std::string line;
  ASSERT_TRUE(host.WaitFor("UDP port", kStartMs, &line)) << host.Output();
  const std::string address = "127.0.0.1:" + line.substr(line.rfind(' ') + 1);
  Child joiner({morkvale_test::MorkvaleProgram(), "-headless", "-join", address, "-frames", "300"});
  ASSERT_TRUE(host.WaitFor("plays slot 1", kStartMs)) << host.Output();
  // The host takes the player before its welcome has gone out: wait for the joiner's side too.
  ASSERT_TRUE(joiner.WaitFor("morkvale: joined " + address + " as slot 1", kStartMs)) << joiner.Output();
  host.Signal(SIGKILL);
  EXPECT_EQ(host.Wait(kStartMs), 128 + SIGKILL);
  EXPECT_TRUE(joiner.WaitFor("morkvale: connection lost", mv::kSilenceLimitMs + kStartMs)) << joiner.Output();
  EXPECT_EQ(joiner.Wait(kStartMs), 0) << joiner.Output();
}

// Sends a hostile peer's datagrams to the loopback port: random bytes, datagrams larger than any
// message, and ENet headers cut short.
class RawSender {
 public:
  explicit RawSender(uint16_t port) : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    to_.sin_family = AF_INET;
    to_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to_.sin_port = htons(port);
  }
  ~RawSender() { close(fd_); }
  void SendOne() {
    state_ = state_ * 1664525u + 1013904223u;
    size_t size = 0;
    switch (sent_ % 4) {
      case 0:
        size = 1 + (state_ >> 8) % 1400;
        break;  // random bytes
      case 1:
        size = kOversized;
        break;  // larger than any datagram ENet reads
      case 2:
        size = 1 + (state_ >> 8) % 12;
        break;  // a header cut short
      case 3:
        size = 0;
        break;  // empty
    }
    for (size_t i = 0; i < size; ++i) bytes_[i] = static_cast<uint8_t>((state_ >> (i % 24)) + i);
    sendto(fd_, bytes_, size, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to_), sizeof to_);
    ++sent_;
  }
  uint64_t Sent() const { return sent_; }

 private:
  static constexpr size_t kOversized = 9000;
  int fd_;
  sockaddr_in to_{};
  uint32_t state_ = 2121;
  uint64_t sent_ = 0;
  uint8_t bytes_[kOversized] = {};
};

// While a raw socket floods the server and a connected player sends far more than a player does,
// two players walk: every turn comes 500 to 600 ms after the last on the server's own clock (the
// players' arrival stamps would measure this process's scheduling as well), neither misses a
// view nor loses a step, and the server's resident memory stays as it was.
TEST_F(NetProcess, AHostilePeerNeitherHoldsTheTurnClockNorGrowsTheServer) {
  constexpr uint32_t kFloodMs = 10000;
  constexpr uint64_t kMostDatagrams = 400000;
  constexpr int kBurst = 32;
  uint16_t port = 0;
  auto server = StartServer(&port);
  TestPlayer a, b, flooder;
  std::vector<TestPlayer*> all{&a, &b, &flooder};
  for (TestPlayer* p : all) p->Join(port, data->Sum());
  ASSERT_TRUE(PumpUntil(
      nullptr, all, [&] { return a.views.size() >= 2 && b.views.size() >= 2 && flooder.Playing(); }, kStartMs));
  const long before = server->ResidentKb();
  RawSender raw(port);
  const uint32_t start = enet_time_get();
  uint8_t code = 1;
  // The walkers' script: right and left in turn, each tap once the one before was taken.
  const auto walk = [](TestPlayer& p) {
    if (p.PressTaken()) p.Tap(p.presses.size() % 2 == 0 ? 3 : 7);
  };
  while (enet_time_get() - start < kFloodMs && raw.Sent() < kMostDatagrams) {
    for (int i = 0; i < kBurst; ++i) raw.SendOne();
    // The connected flooder: a new press in every round, far more than a player makes.
    if (flooder.Playing()) {
      for (int i = 0; i < 4; ++i) flooder.Tap(code = static_cast<uint8_t>(code % 8 + 1));
    }
    for (TestPlayer* p : all) p->net.Service(0);
    walk(a);
    walk(b);
    for (TestPlayer* p : {&a, &b}) p->net.SendMove(0);  // a move not yet taken goes again
    a.net.Service(1);
  }
  const size_t afterFlood[2] = {a.views.size(), b.views.size()};
  ASSERT_TRUE(PumpUntil(
      nullptr, {&a, &b},
      [&] {
        return a.views.size() >= afterFlood[0] + 2 && b.views.size() >= afterFlood[1] + 2 && a.PressTaken() &&
               b.PressTaken();
      },
      kStartMs));
  const long after = server->ResidentKb();

  for (TestPlayer* p : {&a, &b}) {
    // No turn missed: the views are of consecutive turns; every tap taken once, in order.
    EXPECT_EQ(p->LastTurn() - platform::ReadLe32(p->views.front().bytes + mv::kPacketTurn) + 1, p->views.size());
    std::vector<uint8_t> taken;
    for (const mv::View& view : p->views)
      if (view.moveTaken != 0) taken.push_back(view.moveTaken);
    EXPECT_GE(p->presses.size(), 10u) << "the walker played";
    EXPECT_EQ(taken, p->presses);
  }
  EXPECT_TRUE(flooder.net.Ended());
  EXPECT_TRUE(server->WaitFor("(flooding)", kStartMs)) << server->Output();
  std::printf("hostile peer: %llu datagrams; server resident memory %ld kB before, %ld kB after\n",
              static_cast<unsigned long long>(raw.Sent()), before, after);
  EXPECT_LE(after, before + kResidentSlackKb);
  server->Signal(SIGTERM);
  EXPECT_EQ(server->Wait(kStartMs), 0);
  // The server's own measure, said as it stops.
  const size_t at = server->Output().find("turns came ");
  ASSERT_NE(at, std::string::npos) << server->Output();
  unsigned shortest = 0, longest = 0;
  ASSERT_EQ(std::sscanf(server->Output().c_str() + at, "turns came %u to %u ms apart", &shortest, &longest), 2);
  std::printf("hostile peer: the server's turns came %u to %u ms apart\n", shortest, longest);
  EXPECT_GE(shortest, 500u);
  EXPECT_LE(longest, 600u);
}

}  // namespace
