// Helpers of the network tests: the generated dungeon's data, remote players that keep every
// view they accept, a pump that services server and players until a condition holds (waiting on
// the sockets, bounded in time), an in-process reference server that replays what a server did,
// and child processes of the real program.
#pragma once

#include <enet/enet.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "morkvale/data_files.h"
#include "morkvale/mailboxes.h"
#include "morkvale/net_client.h"
#include "morkvale/net_server.h"
#include "morkvale/random_table.h"
#include "morkvale/server.h"
#include "morkvale/tile_table.h"
#include "morkvale/wire_format.h"
#include "platform/version.h"

namespace morkvale_test {

struct DungeonData {
  morkvale::TileTable tiles;
  morkvale::LevelMap level;
  uint32_t Sum() const { return morkvale::DataSum(tiles, level); }
};
// The generated data's tiles and map (the test fails when they cannot be read).
std::unique_ptr<DungeonData> LoadDungeon();

// A dedicated-style server in the test's process: the dungeon, its network side and a log.
class LoopbackServer {
 public:
  explicit LoopbackServer(const DungeonData& data, const std::string& password = "", int firstSlot = 0)
      : server_(data.tiles, random_, mailboxes_), net(server_, mailboxes_) {
    server_.SetLocalPlayers(firstSlot);
    server_.SetLevel(data.level);
    server_.Populate();
    morkvale::NetServerSettings settings;
    settings.port = 0;
    settings.loopbackOnly = true;
    settings.password = password;
    settings.firstSlot = firstSlot;
    settings.dataSum = data.Sum();
    settings.version = platform::kVersion;
    std::string error;
    EXPECT_TRUE(net.Open(settings, &error)) << error;
    net.SetLog([this](const std::string& line) { log.push_back(line); });
  }
  void Turn() {
    RunTurn();
    SendViews();
  }
  // The two halves of a turn, for a test that holds its views back a while (a slow network).
  void RunTurn() { server_.RunTurn(); }
  void SendViews() {
    net.SendViews();
    net.Flush();
  }
  uint16_t Port() const { return net.Port(); }
  const morkvale::Server& Dungeon() const { return server_; }
  // What the server mailed to a slot in the last turn.
  const uint8_t* Mailbox(int slot) const { return mailboxes_.toClient[slot]; }

 private:
  morkvale::RandomTable random_;
  morkvale::Mailboxes mailboxes_;
  morkvale::Server server_;

 public:
  morkvale::NetServer net;
  std::vector<std::string> log;
};

// A remote player: a machine of its own (mailboxes and network client) and the views it took.
struct TestPlayer {
  TestPlayer();
  morkvale::Mailboxes mailboxes;
  morkvale::NetClient net{mailboxes};
  std::vector<morkvale::View> views;
  std::vector<uint32_t> arrivals;  // ENet's clock when each view was taken
  std::vector<uint8_t> presses;    // the move codes pressed, in order
  std::string name;                // what its hello gives as the player's name
  uint16_t protocol = morkvale::kProtocolVersion;  // and as its protocol

  // Starts to join the loopback server on `port`.
  void Join(uint16_t port, uint32_t dataSum, const std::string& password = "", const char* version = nullptr);
  bool Playing() const { return net.GetState() == morkvale::NetClient::State::Playing; }
  // A tap: the direction of move `code` held for one frame, then let go.
  void Tap(uint8_t code);
  uint8_t held = 0;  // the move code of the direction held in every pumped frame (0: none)
  bool PressTaken() const { return net.MoveSequence() == 0 || LastTurnView().moveSequence >= net.MoveSequence(); }
  const morkvale::View& LastTurnView() const { return net.LastView(); }
  uint32_t LastTurn() const;
};

// Services the server (when there is one) and the players until `done` holds or `limitMs` have
// passed; false then. The waits are the sockets' own, a few milliseconds each.
// `alsoEachRound` runs in every round (a relay's own pump).
bool PumpUntil(morkvale::NetServer* server, const std::vector<TestPlayer*>& players, const std::function<bool()>& done,
               uint32_t limitMs, const std::function<void()>& alsoEachRound = {});

// Joins the players one after the other, each once the one before has its answer, so that they
// take the free slots in their order. False when one has no answer within `limitMs`.
bool JoinInOrder(morkvale::NetServer* server, const std::vector<TestPlayer*>& players, uint16_t port,
                 uint32_t dataSum, uint32_t limitMs);

// A relay on the loopback between players and a server, as a poor network: it drops 10 % of the
// datagrams, holds 5 % back behind later ones and delays every one by 80 ms, from a fixed seed.
// Players send to Port(); each gets a socket of its own towards the server.
class LossyRelay {
 public:
  explicit LossyRelay(uint16_t serverPort, uint32_t seed = 21);
  ~LossyRelay();
  LossyRelay(const LossyRelay&) = delete;
  LossyRelay& operator=(const LossyRelay&) = delete;
  uint16_t Port() const { return port_; }
  // Takes what has arrived (waiting at most `waitMs`) and sends what is due.
  void Pump(int waitMs);
  uint64_t Dropped() const { return dropped_; }
  uint64_t HeldBack() const { return heldBack_; }
  uint64_t Passed() const { return passed_; }

 private:
  struct Datagram;
  struct Route;
  void Take(int from, bool towardsServer, int route);
  std::vector<Route> routes_;
  std::vector<Datagram> queue_;
  int listen_ = -1;
  uint16_t port_ = 0, serverPort_ = 0;
  uint32_t state_;
  uint64_t dropped_ = 0, heldBack_ = 0, passed_ = 0;
};

// A hand-driven ENet end on the loopback, for what a real client or server would never send: it
// listens on a free port or connects to one, and sends the bytes a test gives it as they are.
class RawEnet {
 public:
  // `listen`: answers on a free loopback port (Port()); otherwise it only connects.
  explicit RawEnet(bool listen = false, size_t peers = 1);
  ~RawEnet();
  RawEnet(const RawEnet&) = delete;
  RawEnet& operator=(const RawEnet&) = delete;
  uint16_t Port() const;
  // Starts to connect to the loopback `port`; a connection not made in `timeoutMs` fails.
  ENetPeer* Connect(uint16_t port, uint32_t timeoutMs = 5000);
  // Takes what has arrived, waiting at most `waitMs` for the first of it.
  void Service(uint32_t waitMs);
  // Sends reliably on the handshake channel (so that it arrives, in order) and at once.
  void Send(ENetPeer* peer, const std::vector<uint8_t>& bytes);
  std::vector<ENetPeer*> connected;  // in the order they connected
  std::vector<std::vector<uint8_t>> received;
  int disconnects = 0;  // connections ended or failed

 private:
  ENetHost* host_ = nullptr;
};

// Whether a view a player received is what the server mailed to its slot: the same packet, of the
// length the server built, zeros after it where the mailbox holds what longer packets left, and
// the same level's size.
::testing::AssertionResult SameView(const morkvale::View& view, const morkvale::Server& server, const uint8_t* mailbox,
                                    int slot);

// The views one remote player received, in the order they arrived.
struct ReceivedViews {
  int slot = -1;
  std::vector<morkvale::View> views;
};

// The views a "-record-views FILE" run wrote, each message read back with the client's own
// reader. The test fails when the file is missing, holds anything but whole view messages of one
// slot, or more than the option keeps.
ReceivedViews ReadRecordedViews(const std::string& path);

// An in-process server on the same data, fed what the views say the real one did: the players
// the rosters of a turn's views show present join (in the order of `players`) or leave before
// that turn, and every turn takes the move each player's view reports (a player that received no
// view of the turn stays). Checks that every view each player received is byte for byte the
// reference's packet for its slot, with the reference's move taken and roster.
// `localPlayers`: slots 0.. played on the server's own machine from the start (standing still).
void ExpectReceivedMatchReference(const DungeonData& data, const std::vector<ReceivedViews>& players,
                                  int localPlayers = 0);
// The same for players in this process.
void ExpectViewsMatchReference(const DungeonData& data, const std::vector<const TestPlayer*>& players,
                               int localPlayers = 0);

// A child process of the real program, its standard output and error read through a pipe.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // The next line of output, waiting at most `limitMs`; false when none came.
  bool ReadLine(std::string* line, int limitMs);
  // Reads lines until one contains `text` (true) or `limitMs` pass.
  bool WaitFor(const std::string& text, int limitMs, std::string* line = nullptr);
  void Signal(int signal);
  // The exit status (128 + signal when killed), or -1 when it has not ended within `limitMs`.
  int Wait(int limitMs);
  const std::string& Output() const { return all_; }
  pid_t Pid() const { return pid_; }
  // Its resident memory in kB (from /proc), 0 when unknown.
  long ResidentKb() const;

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string pending_, all_;
  bool reaped_ = false;
  int status_ = -1;
};

// The path of the program under test.
std::string MorkvaleProgram();

}  // namespace morkvale_test
