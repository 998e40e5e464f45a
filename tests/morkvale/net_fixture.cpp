// Helpers of the network tests: data, players, pump, reference server, child processes.
#include "tests/morkvale/net_fixture.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "morkvale/net_options.h"
#include "platform/byte_order.h"
#include "platform/version.h"

namespace morkvale_test {

namespace mv = morkvale;

// A file that cannot be read is recorded as a test failure, but the object is still returned, so a
// test goes on with whatever was loaded.
std::unique_ptr<DungeonData> LoadDungeon() {
  auto data = std::make_unique<DungeonData>();
  const std::string dir = MORKVALE_DATA_DIR;
  EXPECT_TRUE(mv::ReadTiles((dir + "/" + mv::kTilesFile).c_str(), data->tiles));
  EXPECT_TRUE(mv::ReadLevelMap((dir + "/" + mv::kMapFile).c_str(), data->level));
  return data;
}

TestPlayer::TestPlayer() = default;

// Sends the hello that starts a connection; it does not wait for an answer, so callers pump
// afterwards. Version, password and name are cut to their fields by snprintf. A failed Connect
// ends only this method, not the calling test.
void TestPlayer::Join(uint16_t port, uint32_t dataSum, const std::string& password, const char* version) {
  mv::Hello hello;
  std::snprintf(hello.version, sizeof hello.version, "%s", version ? version : platform::kVersion);
  std::snprintf(hello.password, sizeof hello.password, "%s", password.c_str());
  std::snprintf(hello.name, sizeof hello.name, "%s", name.c_str());
  hello.protocol = protocol;
  hello.dataSum = dataSum;
  // Set before Connect, so that no view can arrive unrecorded. The hook holds `this`, so the
  // player must stay at its address while `net` is in use. views[i] and arrivals[i] belong
  // together.
  net.SetViewHook([this](const mv::View& view) {
    views.push_back(view);
    arrivals.push_back(enet_time_get());
  });
  std::string error;
  ASSERT_TRUE(net.Connect("127.0.0.1", port, hello, &error)) << error;
}

// A press and its release go out back to back. Without a slot the assertion returns before
// anything is sent; only the press is kept in `presses`, not the 0.
void TestPlayer::Tap(uint8_t code) {
  ASSERT_GE(net.Slot(), 0);
  net.SendMove(code);
  net.SendMove(0);
  presses.push_back(code);
}

// The result 0 can mean turn 0 or no view at all; `views` tells the two apart.
uint32_t TestPlayer::LastTurn() const {
  return views.empty() ? 0 : platform::ReadLe32(views.back().bytes + mv::kPacketTurn);
}

// Asks `done` before looking at the clock, so a condition that already holds succeeds even with a
// limit of 0. The limit is tested once a round, so the last round may run past it. `server` may be
// null when the server runs elsewhere.
bool PumpUntil(mv::NetServer* server, const std::vector<TestPlayer*>& players, const std::function<bool()>& done,
               uint32_t limitMs, const std::function<void()>& alsoEachRound) {
  const uint32_t start = enet_time_get();
  while (!done()) {
    if (enet_time_get() - start > limitMs) return false;
    if (alsoEachRound) alsoEachRound();
    if (server) server->Service(1);
    for (TestPlayer* player : players) {
      player->net.Service(server ? 0 : 1);
      player->net.SendMove(player->held);  // and a move not yet taken goes again
    }
  }
  return true;
}

// Each player starts only after the one before it is playing or has ended, while those already
// joined keep being pumped. The limit counts per player: three players with 1000 ms may take about
// 3000 ms.
bool JoinInOrder(mv::NetServer* server, const std::vector<TestPlayer*>& players, uint16_t port, uint32_t dataSum,
                 uint32_t limitMs) {
  std::vector<TestPlayer*> joined;
  for (TestPlayer* player : players) {
    player->Join(port, dataSum);
    joined.push_back(player);
    // An ended connection also stops the wait, so true means that every join was settled, not that
    // every player got in.
    if (!PumpUntil(server, joined, [player] { return player->Playing() || player->net.Ended(); }, limitMs))
      return false;
  }
  return true;
}

namespace {

uint32_t TurnOf(const mv::View& view) { return platform::ReadLe32(view.bytes + mv::kPacketTurn); }

// Parts of a reference server, kept off the stack.
struct Reference {
  mv::RandomTable random;
  mv::Mailboxes mailboxes;
};

}  // namespace

::testing::AssertionResult SameView(const mv::View& view, const mv::Server& server, const uint8_t* mailbox, int slot) {
  const int length = server.MailedPacketLength(slot);
  if (view.packetLength != length)
    return ::testing::AssertionFailure() << "slot " << slot << ": a packet of " << view.packetLength
                                         << " bytes, the server's has " << length;
  if (std::memcmp(view.bytes, mailbox, static_cast<size_t>(length)) != 0)
    return ::testing::AssertionFailure() << "slot " << slot << ": the packet differs from the server's";
  // The bytes between the packet's end and the level's size are checked against zero, not against
  // the mailbox; the size itself, at a fixed place behind them, is compared next.
  for (int i = length; i < mv::kLevelLargestX; ++i)
    if (view.bytes[i] != 0) return ::testing::AssertionFailure() << "slot " << slot << ": byte " << i << " after the packet";
  if (std::memcmp(view.bytes + mv::kLevelLargestX, mailbox + mv::kLevelLargestX, mv::kViewBytes - mv::kLevelLargestX) != 0)
    return ::testing::AssertionFailure() << "slot " << slot << ": the level's size differs from the server's";
  return ::testing::AssertionSuccess();
}

// The file is a row of messages, each a 16-bit little-endian length followed by that many bytes of
// one view. A broken message is reported as a failure and the views before it are still returned.
// An empty file gives no views.
ReceivedViews ReadRecordedViews(const std::string& path) {
  ReceivedViews read;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "no file " << path;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_LE(bytes.size(), mv::kMostRecordedViewBytes) << path;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  for (size_t at = 0; at < bytes.size();) {
    const size_t n = read.views.size();
    // The first test guarantees two bytes for the length, which the second one reads, so their
    // order matters. With 5 bytes left and a length of 4, only 3 remain after the length, and the
    // message counts as cut off.
    if (bytes.size() - at < 2 || bytes.size() - at - 2 < platform::ReadLe16(data + at)) {
      ADD_FAILURE() << path << " ends in a part of message " << n;
      break;
    }
    const size_t size = platform::ReadLe16(data + at);
    mv::View view;
    if (!mv::ReadView(data + at + 2, size, &view)) {
      ADD_FAILURE() << path << ": message " << n << " is no view";
      break;
    }
    // The first view fixes the recording's slot; all later ones must carry the same.
    if (read.views.empty()) read.slot = view.slot;
    EXPECT_EQ(view.slot, read.slot) << path << ": message " << n;
    read.views.push_back(view);
    at += 2 + size;
  }
  return read;
}

// Replays the game on a server of its own: the views tell who was present and which move was taken
// in each turn, and every packet the replay makes must equal the received one. A fatal mismatch
// ends the comparison at once.
void ExpectReceivedMatchReference(const DungeonData& data, const std::vector<ReceivedViews>& players,
                                  int localPlayers) {
  // Declared before the server that is built on these parts, so they are destroyed after it.
  auto parts = std::make_unique<Reference>();
  mv::Server server(data.tiles, parts->random, parts->mailboxes);
  server.SetLocalPlayers(localPlayers);
  server.SetLevel(data.level);
  server.Populate();
  // Per player: its views by turn. Per turn: one of the views, whose roster says who was present.
  std::vector<std::map<uint32_t, const mv::View*>> byTurn(players.size());
  std::map<uint32_t, const mv::View*> rosterOf;
  uint32_t lastTurn = 0;
  for (size_t k = 0; k < players.size(); ++k) {
    ASSERT_FALSE(players[k].views.empty()) << "player " << k;
    for (const mv::View& view : players[k].views) {
      ASSERT_EQ(view.slot, players[k].slot) << "player " << k;
      // The maps point into the caller's views, which must not change during the call. If a turn
      // occurs twice, the later view replaces the earlier one.
      byTurn[k][TurnOf(view)] = &view;
      // Any player's view of the turn will do as the source of the roster, because every compared
      // view's own roster is checked against the reference further down.
      rosterOf[TurnOf(view)] = &view;
      lastTurn = std::max(lastTurn, TurnOf(view));
    }
    const uint32_t first = byTurn[k].begin()->first, last = byTurn[k].rbegin()->first;
    // A player may join late or leave early, but may have no gap between: views from turn 5 to
    // turn 9 must cover 9 - 5 + 1 = 5 different turns.
    ASSERT_EQ(byTurn[k].size(), last - first + 1) << "player " << k << " missed a view of turns " << first << " to "
                                                  << last;
  }
  int compared = 0;
  // Turns that nobody saw are run too, with the roster unchanged, so that the reference's turn
  // count keeps step with the recorded numbers.
  for (uint32_t turn = 0; turn <= lastTurn; ++turn) {
    const auto told = rosterOf.find(turn);
    if (told != rosterOf.end()) {
      const mv::RosterEntry* roster = told->second->roster;
      for (int s = 0; s < mv::kClientSlots; ++s)
        if (!roster[s].present) server.RemovePlayer(s);
      // Players new in the same turn are added in the order of `players`, and the remaining slots
      // by number afterwards. With recorded slots 2 and 0 and a roster of 0, 1 and 2, the order is
      // 2, 0, 1.
      for (const ReceivedViews& player : players)
        if (roster[player.slot].present && !server.SlotInPlay(player.slot)) {
          ASSERT_TRUE(server.AddPlayer(player.slot)) << "turn " << turn;
        }
      for (int s = 0; s < mv::kClientSlots; ++s)
        if (roster[s].present && !server.SlotInPlay(s)) {
          ASSERT_TRUE(server.AddPlayer(s)) << "turn " << turn;
        }
    }
    // A remote player without a view of this turn (gone, or not yet counted gone) stays.
    for (int s = localPlayers; s < mv::kClientSlots; ++s) {
      if (!server.SlotInPlay(s)) continue;
      // Every remote slot in play counts as having sent move 0. This must come before the next
      // loop, which puts the recorded moves over it; a move from an earlier turn can thus not
      // linger.
      parts->mailboxes.toServer[s][mv::kMoveSet] = 1;
      parts->mailboxes.toServer[s][mv::kMoveCode] = 0;
    }
    for (size_t k = 0; k < players.size(); ++k) {
      const auto found = byTurn[k].find(turn);
      // A view carries the move taken in its own turn, so it is put in before that turn runs.
      if (found != byTurn[k].end()) parts->mailboxes.toServer[players[k].slot][mv::kMoveCode] = found->second->moveTaken;
    }
    server.RunTurn();
    for (size_t k = 0; k < players.size(); ++k) {
      const auto found = byTurn[k].find(turn);
      if (found == byTurn[k].end()) continue;
      const int slot = players[k].slot;
      const mv::View& view = *found->second;
      // Stops at the first difference, since the turns after it would build on a diverged state.
      ASSERT_TRUE(SameView(view, server, parts->mailboxes.toClient[slot], slot)) << "turn " << turn;
      EXPECT_EQ(server.MoveTaken(slot), view.moveTaken) << "slot " << slot << ", turn " << turn;
      for (int s = 0; s < mv::kClientSlots; ++s)
        EXPECT_EQ(view.roster[s].present != 0, server.SlotInPlay(s)) << "slot " << s << " in turn " << turn;
      ++compared;
    }
  }
  // Keeps the test from passing without having compared anything.
  EXPECT_GT(compared, 0);
}

void ExpectViewsMatchReference(const DungeonData& data, const std::vector<const TestPlayer*>& players,
                               int localPlayers) {
  std::vector<ReceivedViews> received;
  // Copies slot and views, so the comparison works on the same form as recordings read from a
  // file.
  for (const TestPlayer* player : players) received.push_back({player->net.Slot(), player->views});
  ExpectReceivedMatchReference(data, received, localPlayers);
}

// Starts a program with its stdout and stderr joined in one pipe. arguments[0] must be the
// program's path, as execv does not search PATH. If fork fails, pid_ is negative and the other
// methods send no signal.
Child::Child(const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  // Close-on-exec shuts both original pipe ends in the new program; the copies made by dup2 do not
  // inherit the flag and stay open as 1 and 2.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return;
  }
  std::vector<char*> argv;
  std::vector<std::string> words = arguments;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeEnds[1], 1);
    dup2(pipeEnds[1], 2);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the parent, which would otherwise run or be written twice.
    _exit(127);
  }
  // While the parent held a write end, reading would never meet the end of the output.
  close(pipeEnds[1]);
  out_ = pipeEnds[0];
}

// Kills a child that is still running and waits for it, so that no process or zombie outlives the
// test.
Child::~Child() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
}

// Takes one line without its newline. Partial text stays in pending_ for the next call, so a
// timeout loses nothing: "ab\ncd" yields "ab" and keeps "cd". A last line with no newline is never
// returned, but is in all_.
bool Child::ReadLine(std::string* line, int limitMs) {
  const uint32_t start = enet_time_get();
  for (;;) {
    const size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      *line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return true;
    }
    const int left = limitMs - static_cast<int>(enet_time_get() - start);
    if (left <= 0 || out_ < 0) return false;
    pollfd fd{out_, POLLIN, 0};
    if (poll(&fd, 1, left) <= 0) return false;
    char buffer[512];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<size_t>(n));
    all_.append(buffer, static_cast<size_t>(n));
  }
}

// Lines that do not match are used up, so successive waits must follow the order of the output.
// The limit covers the whole search, not each line.
bool Child::WaitFor(const std::string& text, int limitMs, std::string* found) {
  const uint32_t start = enet_time_get();
  std::string line;
  for (;;) {
    const int left = limitMs - static_cast<int>(enet_time_get() - start);
    if (left <= 0 || !ReadLine(&line, left)) return false;
    if (line.find(text) == std::string::npos) continue;
    if (found) *found = line;
    return true;
  }
}

// Gives 0 when the process is gone or its status has no VmRSS line, as for a zombie.
long Child::ResidentKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string word;
  while (status >> word)
    if (word == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  return 0;
}

void Child::Signal(int signal) {
  // A reaped pid may already belong to another process, and kill with -1 would reach every process
  // it is allowed to signal.
  if (pid_ > 0 && !reaped_) kill(pid_, signal);
}

// Returns the exit code, or 128 plus the signal number: 137 after SIGKILL (9). A timeout gives -1
// and leaves the child running, so Wait can be called again; once reaped, the stored status is
// returned.
int Child::Wait(int limitMs) {
  if (reaped_) return status_;
  const uint32_t start = enet_time_get();
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    const int left = limitMs - static_cast<int>(enet_time_get() - start);
    if (left <= 0) return -1;
    // The output is read meanwhile, so a child writing much never blocks on a full pipe.
    std::string line;
    // Slices of at most 20 ms let the loop notice the exit soon. Lines taken here are gone for a
    // later ReadLine or WaitFor and remain only in all_.
    if (!ReadLine(&line, left < 20 ? left : 20)) continue;
  }
}

namespace {
constexpr uint32_t kRelayDelayMs = 80;
constexpr uint32_t kHeldBackMs = 40;  // on top of the delay: later datagrams overtake it
// Rolls run from 0 to 99: 0 to 9 drop the datagram, 10 to 14 hold it back, and the other 85 pass
// with the plain delay.
constexpr uint32_t kDropPerCent = 10, kHoldPerCent = 5;
constexpr size_t kRelayQueue = 4096;  // datagrams in flight at most; more are dropped
constexpr size_t kRelayDatagram = 4096;

// Binds to port 0, so the system picks a free port, which getsockname then reads back. The socket
// must be non-blocking because Take reads until nothing is left.
int LoopbackSocket(uint16_t* port) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  if (port) *port = ntohs(address.sin_port);
  return fd;
}

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}
}  // namespace

struct LossyRelay::Datagram {
  uint32_t due;
  int fd;  // the socket it leaves by
  sockaddr_in to;
  std::vector<uint8_t> bytes;
};

// Each player has its own upstream socket, so the server sees a separate source port per player
// and its answers can be led back to the right one.
struct LossyRelay::Route {
  sockaddr_in player;  // where the player sends from
  int upstream;        // the relay's socket towards the server for this player
};

LossyRelay::LossyRelay(uint16_t serverPort, uint32_t seed) : serverPort_(serverPort), state_(seed) {
  listen_ = LoopbackSocket(&port_);
}

LossyRelay::~LossyRelay() {
  for (const Route& route : routes_) close(route.upstream);
  close(listen_);
}

// Moves what has arrived on one socket into the queue, at most 256 datagrams a call so that a busy
// socket cannot hold up the others. `route` matters only for traffic from the server; towards the
// server it is found from the sender's port.
void LossyRelay::Take(int from, bool towardsServer, int route) {
  uint8_t buffer[kRelayDatagram];
  for (int n = 0; n < 256; ++n) {
    sockaddr_in source{};
    socklen_t size = sizeof source;
    const ssize_t got = recvfrom(from, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&source), &size);
    if (got < 0) return;
    if (towardsServer) {
      route = -1;
      for (size_t r = 0; r < routes_.size(); ++r)
        if (routes_[r].player.sin_port == source.sin_port) route = static_cast<int>(r);
      if (route < 0) {
        routes_.push_back({source, LoopbackSocket(nullptr)});
        route = static_cast<int>(routes_.size()) - 1;
      }
    }
    // The high bits are used because the low bits of such a generator repeat quickly. Both
    // directions draw from one series, so a seed fixes the rolls but the order of arrival decides
    // which datagram gets which.
    state_ = state_ * 1103515245u + 12345u;
    const uint32_t roll = (state_ >> 16) % 100;
    if (roll < kDropPerCent || queue_.size() >= kRelayQueue) {
      ++dropped_;
      continue;
    }
    uint32_t due = enet_time_get() + kRelayDelayMs;
    if (roll < kDropPerCent + kHoldPerCent) {
      // A held datagram leaves after 80 + 40 = 120 ms, so one that arrives 10 ms later without a
      // hold, due at 90, overtakes it.
      due += kHeldBackMs;
      ++heldBack_;
    }
    // Answers leave by the listening socket, so a player sees them come from the address it
    // connected to.
    Datagram d{due, towardsServer ? routes_[route].upstream : listen_,
               towardsServer ? Loopback(serverPort_) : routes_[route].player,
               std::vector<uint8_t>(buffer, buffer + got)};
    queue_.push_back(std::move(d));
  }
}

void LossyRelay::Pump(int waitMs) {
  std::vector<pollfd> fds{{listen_, POLLIN, 0}};
  for (const Route& route : routes_) fds.push_back({route.upstream, POLLIN, 0});
  // The result can be ignored: the sockets do not block, so Take returns at once where nothing has
  // arrived.
  poll(fds.data(), fds.size(), waitMs);
  Take(listen_, true, -1);
  for (size_t r = 0; r < routes_.size(); ++r) Take(routes_[r].upstream, false, static_cast<int>(r));
  const uint32_t now = enet_time_get();
  for (size_t i = 0; i < queue_.size();) {
    const Datagram& d = queue_[i];
    // The signed difference stays right when the millisecond clock wraps around. With now 90 and
    // due 100 it is -10, and the datagram waits.
    if (static_cast<int32_t>(now - d.due) < 0) {
      ++i;
      continue;
    }
    sendto(d.fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&d.to), sizeof d.to);
    ++passed_;
    // Erasing ends the life of `d`, so it comes after the send; `i` stays, as the next entry moves
    // into its place.
    queue_.erase(queue_.begin() + static_cast<long>(i));
  }
}

// The zeroed port lets the system choose one, to be asked for with Port. Without `listen` the host
// has no bound address and can only connect outwards.
RawEnet::RawEnet(bool listen, size_t peers) {
  EXPECT_EQ(enet_initialize(), 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  host_ = enet_host_create(listen ? &address : nullptr, peers, mv::kChannels, 0, 0);
  EXPECT_NE(host_, nullptr);
}

RawEnet::~RawEnet() {
  if (host_) enet_host_destroy(host_);
  enet_deinitialize();
}

uint16_t RawEnet::Port() const {
  ENetAddress bound{};
  return host_ && enet_socket_get_address(host_->socket, &bound) == 0 ? bound.port : 0;
}

// Only begins the connection; it stands once Service has put the peer into `connected`.
ENetPeer* RawEnet::Connect(uint16_t port, uint32_t timeoutMs) {
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  ENetPeer* peer = host_ ? enet_host_connect(host_, &address, mv::kChannels, mv::kProtocolVersion) : nullptr;
  EXPECT_NE(peer, nullptr);
  // A 0 selects ENet's default for the first value. Equal minimum and maximum make the given time
  // the bound for giving up a silent peer.
  if (peer) enet_peer_timeout(peer, 0, timeoutMs, timeoutMs);
  return peer;
}

void RawEnet::Service(uint32_t waitMs) {
  ENetEvent event;
  // Bounded: a pump calls this once a round, each call takes what has arrived.
  for (int round = 0; host_ && round < 64 && enet_host_service(host_, &event, round == 0 ? waitMs : 0) > 0; ++round) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) connected.push_back(event.peer);
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++disconnects;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // The bytes are copied first, since a received packet belongs to the receiver, who must
      // destroy it.
      received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
      enet_packet_destroy(event.packet);
    }
  }
}

void RawEnet::Send(ENetPeer* peer, const std::vector<uint8_t>& bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet takes over the packet only when the send succeeds; otherwise it must be freed here. The
  // flush then sends it without waiting for the next Service.
  if (enet_peer_send(peer, mv::kChannelHandshake, packet) != 0) enet_packet_destroy(packet);
  enet_host_flush(host_);
}

std::string MorkvaleProgram() { return MORKVALE_PROGRAM; }

}  // namespace morkvale_test
